/*
 * Implements the receptor window frame. The constructor builds the edit strip, either a class
 * chooser or a title label, one hidden grid with its GridEntry per class, the Edit menu, the
 * commands and the Insert Rows panel. StartUpForm sizes the window, places and loads the grids,
 * shows the window and makes class 0 current. ChooseClass then keeps current_, the chooser and the
 * visible grid in step. OK/Back checks through the member's ValidateAll, stores through
 * SaveGridsToGlobals, and shuts down only after storing has finished.
 */
#include "entry/receptors/receptorgridform.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "runtime/errors.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

ReceptorGridForm::ReceptorGridForm(const ReceptorFormDesign& design, std::vector<ReceptorClass> classes)
    : EntryWindow(design.name, design.caption), design_(design), classes_(std::move(classes))
{
    // Filled in class order so that chooser entry k, titles_[k], Grid1[k] and entries_[k] all
    // refer to the same class.
    for (const ReceptorClass& c : classes_)
        titles_ << c.title;
    BuildEditStrip(design.hintName, design.hint, design.hintAt, design.editBoxAt);
    if (!design.comboName.isEmpty()) {
        // A negative design width is clamped to 0.
        Chooser = PlaceTwips(new QComboBox(Client()), design.comboAt.left(), design.comboAt.top(),
                             std::max(design.comboAt.width(), 0.0), design.comboAt.height());
        Chooser->setObjectName(design.comboName);
        Chooser->setEditable(false);
        // Its size hint follows the titles added at start-up.
        Chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // activated is emitted only on a user's choice, not on setCurrentIndex, so ChooseClass
        // setting the index does not call back into itself.
        connect(Chooser, &QComboBox::activated, this, [this](int index) { ChooseClass(index); });
    } else {
        Title = AddLabel(QStringLiteral("Label2"), QString());
        WM::PlaceLabel(Title, design.titleAt.left(), design.titleAt.top());
    }
    for (std::size_t k = 0; k < classes_.size(); ++k) {
        FlexGrid* grid = AddGrid(QStringLiteral("Grid1_%1").arg(k), FlexGrid::EditStyle::KeyHandlers);
        grid->hide();
        Grid1.push_back(grid);
        // Each GridEntry is given its grid and its class's layout. entries_ is declared after
        // classes_, so the entries are destroyed first.
        entries_.push_back(std::make_unique<GridEntry>(*grid, *classes_[k].layout, *this, QString(), design.entryForm));
        ConnectGrid(*grid, *entries_.back());
    }
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    BuildEditCommands(edit);
    if (design.hasCancel)
        AddMenuCommand(QStringLiteral("mnuCancel"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), design.okBackCaption, [this] { mnuOKBack_Click(); });
    BuildInsertPanel(design.insertPanelAt, design.countDigitsOnly, false);
}

ReceptorGridForm::~ReceptorGridForm() = default;

bool ReceptorGridForm::StartUpForm()
{
    return Guarded(design_.startUpForm, [this] {
        // Order matters: the window is sized before PlaceGrids reads its inner size, and the grids
        // are loaded before GrowGridToColumns widens them to their final columns.
        SizeWindow();
        PlaceGrids();
        LoadGrids();
        for (FlexGrid* grid : Grid1)
            GrowGridToColumns(*grid, design_.rightMargin);
        show();
        HideMainWindow();
        if (Chooser) {
            // Titles are added only here, once the window is shown, and the resize below uses the
            // size hint they produce.
            Chooser->addItems(titles_);
            // Every title shows whole: wider than the design where the font needs it.
            Chooser->resize(std::max(Chooser->width(), Chooser->sizeHint().width()), Chooser->height());
            Chooser->setCurrentIndex(0);
        }
        // Called even without a chooser, so current_ becomes 0 and the title label gets its text.
        ChooseClass(0);
    });
}

void ReceptorGridForm::LoadGrids()
{
    for (int k = 0; k < static_cast<int>(Grid1.size()); ++k)
        LoadClassGrid(k);
}

int ReceptorGridForm::ChooserIndex() const
{
    // Without a chooser the only class is 0.
    return Chooser ? Chooser->currentIndex() : 0;
}

void ReceptorGridForm::LoadClassGrid(int index)
{
    FlexGrid& g = *Grid1.at(static_cast<std::size_t>(index));
    const EntryLayout& layout = *classes_[static_cast<std::size_t>(index)].layout;
    // The heading row: the design's factor times the font's height of its sample text, and
    // no less than the grid needs for its lines.
    const double sample = WM::TextHeight(this, design_.headingSample);
    // For example, a factor of 1.2 and a sample 400 twips high give 480, which is used unless the
    // grid needs more room for its heading lines.
    const int headingHeight = static_cast<int>(
        std::max(std::nearbyint(design_.headingFactor * sample), std::ceil(WM::HeadingRoom(&g, design_.headingLines))));
    FlexGrid::BulkUpdate bulk(g);
    const int n = StoredCount(index);
    InitializeEntryGrid(g, layout, n, headingHeight);
    FitHeadingWidths(g, layout);
    // The i < g.Rows() test stops loading if the grid has fewer rows than the n stored receptors.
    for (int i = 1; i <= n && i < g.Rows(); ++i)
        LoadEntryRow(g, layout, i, StoredTexts(index, i));
    FitTextColumns(g, layout, n, design_.rightMargin);
    g.Select(1, 1);
}

void ReceptorGridForm::PlaceGrids()
{
    const double inner = WM::InnerWidth(this);
    for (std::size_t k = 0; k < Grid1.size(); ++k) {
        const EntryLayout& layout = *classes_[k].layout;
        // A negative firstGridLeft means the first grid also uses gridAt.x.
        const double left = k == 0 && design_.firstGridLeft >= 0 ? design_.firstGridLeft : design_.gridAt.x();
        // For example, with Cols() of 6 and field widths summing to 9100, the width is 25 * 7 +
        // 200 + 9100 = 9475 twips.
        double width = 25.0 * (layout.Cols() + 1) + 200;
        for (const EntryField& field : layout.fields)
            width += field.width;
        // If the design asks for full width, or the grid would cross the inner edge, it runs from
        // left to the inner width less rightMargin.
        if (design_.gridsFillWidth || left + width > inner) width = inner - left - design_.rightMargin;
        PlaceTwips(Grid1[k], left, design_.gridAt.y(), width,
                   WM::InnerHeight(this) - design_.gridAt.y() - design_.bottomMargin);
    }
}

FlexGrid& ReceptorGridForm::ClassGrid(int index)
{
    if (index < 0 || index >= static_cast<int>(Grid1.size())) Raise(err::SubscriptOutOfRange);
    return *Grid1[static_cast<std::size_t>(index)];
}

void ReceptorGridForm::ChooseClass(int index)
{
    // An index outside the grids, such as -1 from an empty chooser, does nothing.
    if (index < 0 || index >= static_cast<int>(Grid1.size())) return;
    std::optional<BusyCursor> busy;
    if (design_.busyOnSwitch) busy.emplace(this);
    Trapped(design_.switchForm, [this, index] {
        if (Chooser && Chooser->currentIndex() != index) Chooser->setCurrentIndex(index);
        // Runs before current_ changes, so a member still sees the previous class as
        // CurrentClass().
        ClassChosen(index);
        current_ = index;
        ShowReceptorGrid(index);
    });
}

void ReceptorGridForm::ShowReceptorGrid(int index)
{
    FlexGrid* shown = Grid1.at(static_cast<std::size_t>(index));
    shown->show();
    shown->raise();
    // An open Insert Rows panel stays in front: its OK acts on the grid shown now.
    if (InsertRowsFrame && InsertRowsFrame->isVisible()) InsertRowsFrame->raise();
    if (Title) Title->setText(titles_.value(index));
    if (Title) WM::PlaceLabel(Title, design_.titleAt.left(), design_.titleAt.top());
    if (design_.focusGridOnSwitch) shown->SetFocus();
    for (FlexGrid* grid : Grid1)
        if (grid != shown) grid->hide();
}

bool ReceptorGridForm::ShowFault(int index, const std::optional<RowFault>& fault)
{
    if (!fault) return true;
    // The faulty class is made current and visible first, so the selection and the message refer
    // to the grid on screen.
    ChooseClass(index);
    FlexGrid& g = *Grid1.at(static_cast<std::size_t>(index));
    SelectFault(g, *fault);
    g.ShowCell(fault->row, fault->col);
    // Busy pointers are restored before the modal message so the user gets a normal pointer.
    RestoreAllCursors(this);
    MsgBox(fault->message);
    return false;
}

void ReceptorGridForm::mnuCancel_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        if (MsgBox(QStringLiteral("Ignore changes and exit this form?"), MsgButtons::YesNo,
                   QStringLiteral("Confirm Cancel"), 1) != MsgResult::Yes)
            return;
        BusyCursor busy(this);
        ShutDown();
    });
}

void ReceptorGridForm::mnuOKBack_Click()
{
    // Nothing is stored unless every row of every class passed and every new list was built:
    // a failure up to there leaves the window open on its grids.
    bool stored = false;
    // Trapped catches any error, leaving stored false so the window stays open.
    Trapped(design_.okBackForm, [this, &stored] {
        std::optional<BusyCursor> busy;
        Busy(busy, design_.ownPointerOnOKBack);
        if (!ValidateAll()) return;
        SaveGridsToGlobals();
        stored = true;
    });
    // ShutDown runs outside the trapped block and only after SaveGridsToGlobals returned.
    if (stored) ShutDown();
}

void ReceptorGridForm::ShutDown()
{
    titles_.clear();
    WorkingWindow::ShutDown();
}

}  // namespace strativa
