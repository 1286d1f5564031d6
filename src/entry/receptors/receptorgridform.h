#pragma once
// The frame of the receptor windows: one grid per receptor class, stacked in one place with
// only the chosen class's grid shown, a class chooser (or a title over a window's one grid),
// the edit box, the Insert Rows panel, the Edit menu in the menu bar, Cancel and OK/Back.
// A member gives its design, its classes with their grid layouts and stored rows, its check
// and its store.

#include "entry/common/entrywindow.h"
#include "entry/common/rowcheck.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;

namespace strativa {

struct ReceptorFormDesign {
    QString name, caption;
    QString hintName, hint;  // the label left of the edit box
    QRectF hintAt, editBoxAt;
    QString comboName;  // the class chooser; empty for a window of one class (a title label instead)
    QRectF comboAt;
    QRectF titleAt;  // the title label of a window without a chooser
    QPointF gridAt;  // where every grid stands
    QPointF insertPanelAt;
    bool countDigitsOnly = false;  // the Insert Rows count box takes digits and Backspace only
    bool hasCancel = true;
    QString okBackCaption = QStringLiteral("OK/BACK");
    bool busyOnSwitch = true;       // the hourglass while the class changes
    bool focusGridOnSwitch = true;  // the chosen grid takes the focus (else it stays in the chooser)
    bool ownPointerOnOKBack = false;
    ErrorForm startUpForm = ErrorForm::NumberBlankText;  // StartUp's failure message
    ErrorForm switchForm = ErrorForm::NumberBlankText;   // the class switch's
    ErrorForm okBackForm = ErrorForm::NumberBlankText;   // OK/Back's (and the check's)
    ErrorForm entryForm = ErrorForm::NumberBlankText;    // the grid commands'
    // The heading row: factor times the window font's height of the sample text, and at
    // least what the grid needs for `headingLines` lines.
    QString headingSample = QStringLiteral("B\r\nB");
    double headingFactor = 1.2;
    int headingLines = 2;
    // Room kept right of a grid that would not fit, and below every grid (twips).
    double rightMargin = 200, bottomMargin = 250;
    bool gridsFillWidth = false;  // every grid as wide as the window allows, whatever its columns
    double firstGridLeft = -1;    // the first class's grid left edge where it differs (twips)
};

struct ReceptorClass {
    QString title;
    const EntryLayout* layout;
};

class ReceptorGridForm : public EntryWindow {
    Q_OBJECT
public:
    ReceptorGridForm(const ReceptorFormDesign& design, std::vector<ReceptorClass> classes);
    ~ReceptorGridForm() override;

    // The grids, one per class (0 on), and the chooser (nullptr in a window of one class).
    std::vector<FlexGrid*> Grid1;
    QComboBox* Chooser = nullptr;
    QLabel* Title = nullptr;

    int CurrentClass() const { return current_; }
    const QStringList& Titles() const { return titles_; }
    GridEntry& Entry(int index) { return *entries_.at(static_cast<std::size_t>(index)); }

    // The chooser's click: the class of entry `index` becomes current.
    void ChooseClass(int index);
    void CmboReceptorType_Click() { ChooseClass(ChooserIndex()); }
    void CmboGWIReceptors_Click() { ChooseClass(ChooserIndex()); }
    // Brings the grid of a class into view (the others hidden), each keeping its cells,
    // current cell and selection.
    void ShowReceptorGrid(int index);

    void mnuCancel_Click();
    virtual void mnuOKBack_Click();
    void ShutDown() override;

protected:
    FlexGrid& CurrentGrid() override { return *Grid1.at(static_cast<std::size_t>(current_)); }
    GridEntry& CurrentEntry() override { return Entry(current_); }

    // What a member gives.
    virtual int StoredCount(int index) const = 0;
    // The texts of the i-th stored receptor (1 on) of a class, by grid column.
    virtual std::vector<QString> StoredTexts(int index, int i) const = 0;
    // Checks every class in order; at the first fault its class is brought up, the cell
    // selected and the message shown (ShowFault). True when every row passed.
    virtual bool ValidateAll() = 0;
    // Every list of the window rebuilt from its grid, all built before any is replaced.
    virtual void SaveGridsToGlobals() = 0;
    // Called when a class was chosen, before its grid is shown.
    virtual void ClassChosen(int /*index*/) {}
    // The window's size and place; the grids follow (PlaceGrids).
    virtual void SizeWindow() = 0;

    // Lays out and loads every class's grid (LoadClassGrid); a window names its own loaders.
    virtual void LoadGrids();
    // Lays out the grid of a class and fills it from the stored receptors. A failure
    // propagates: a grid that does not show every stored receptor must not be stored back.
    void LoadClassGrid(int index);

    // Opens the window: sized, grids laid out and loaded, shown, the main window hidden, the
    // first class current. A failure shows its message, shows the main window and unloads
    // this one; false then.
    bool StartUpForm();
    // Selects the fault's class and cell and shows its message; true when there is none.
    bool ShowFault(int index, const std::optional<RowFault>& fault);
    const ReceptorFormDesign& Design() const { return design_; }
    // The grid of a class (0 on); error 9 outside the window's classes.
    FlexGrid& ClassGrid(int index);

    // The checked records of every class (check(index) gives a class's), stored into the
    // lists together.
    template <class Record, class Check>
    static void StoreClasses(const std::vector<SiteList<Record>>& lists, Check check)
    {
        std::vector<std::vector<Record>> records;
        for (int k = 0; k < static_cast<int>(lists.size()); ++k)
            records.push_back(check(k).records);
        std::vector<const std::vector<Record>*> built;
        for (const std::vector<Record>& r : records)
            built.push_back(&r);
        StoreLists(lists, built);
    }

private:
    int ChooserIndex() const;
    // Every grid at the design place: as wide as its columns (and 25 twips a column and 200
    // more), cut to the window; as high as the window allows.
    void PlaceGrids();

    ReceptorFormDesign design_;
    std::vector<ReceptorClass> classes_;
    QStringList titles_;
    std::vector<std::unique_ptr<GridEntry>> entries_;
    int current_ = 0;
};

}  // namespace strativa
