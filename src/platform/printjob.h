#pragma once
// What a printed section needs of a printer: the page surface, the orientation, new page
// and end of job. The application's printer implements it; tests record the pages.

#include "platform/recording.h"

#include <memory>
#include <vector>

namespace strativa {

class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual Surface& Page() = 0;
    virtual Orientation GetOrientation() const = 0;
    virtual void SetOrientation(Orientation o) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
};

// Pages of a given printable size, recorded with the metrics given. A job begins with its
// first drawing; at its end font and pen go back to their defaults for the next one. A job
// with nothing drawn produces nothing. Finished jobs are kept (or handed on by a subclass).
class RecordingJob : public PrintJob {
public:
    RecordingJob(float portraitWidthTwips, float portraitHeightTwips, const FontMetricsSource& metrics);

    Surface& Page() override { return surface_; }
    Orientation GetOrientation() const override { return orientation_; }
    // Applies to the current page when nothing is drawn on it yet, else from the next page on.
    void SetOrientation(Orientation o) override;
    void NewPage() override;
    void EndDoc() override;
    // Drops the open job: its pages are never sent, and the next drawing begins a new job.
    void KillDoc();
    bool JobOpen() const { return !job_.empty() || !surface_.Page().ops.empty(); }
    // Back to the state of a new job: the open job's pages dropped, the kept jobs
    // forgotten, portrait, scale in twips, font and pen at their defaults, the top left.
    virtual void Reset();

    const std::vector<std::vector<RecordedPage>>& Jobs() const { return jobs_; }
    const RecordedPage& CurrentPage() const { return surface_.Page(); }

protected:
    void SetPortraitSize(float widthTwips, float heightTwips);
    void SetMetrics(const FontMetricsSource& metrics) { surface_.SetMetrics(metrics); }
    // A job has ended with these pages.
    virtual void Finished(std::vector<RecordedPage> pages) { jobs_.push_back(std::move(pages)); }

private:
    void ApplySize();
    float width_, height_;
    Orientation orientation_ = Orientation::Portrait;
    RecordingSurface surface_;
    std::vector<RecordedPage> job_;
    std::vector<std::vector<RecordedPage>> jobs_;
};

}  // namespace strativa
