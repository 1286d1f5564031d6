/*
 * Records a print job as pages: drawing goes to the surface's current page, NewPage moves that
 * page into the open job, and EndDoc hands the job's pages to Finished. A new size or orientation
 * reaches the surface only while its page has nothing drawn; otherwise it waits for the next page.
 */
#include "platform/printjob.h"

namespace strativa {

RecordingJob::RecordingJob(float portraitWidthTwips, float portraitHeightTwips, const FontMetricsSource& metrics)
    : width_(portraitWidthTwips),
      height_(portraitHeightTwips),
      surface_(portraitWidthTwips, portraitHeightTwips, metrics)
{
    ApplySize();
}

void RecordingJob::ApplySize()
{
    const bool landscape = orientation_ == Orientation::Landscape;
    // Landscape swaps the portrait size, so a portrait 12240 by 15840 surface becomes 15840 by
    // 12240.
    surface_.SetOrientation(orientation_, landscape ? height_ : width_, landscape ? width_ : height_);
}

void RecordingJob::SetPortraitSize(float widthTwips, float heightTwips)
{
    width_ = widthTwips;
    height_ = heightTwips;
    if (surface_.Page().ops.empty()) ApplySize();
}

void RecordingJob::SetOrientation(Orientation o)
{
    orientation_ = o;
    if (surface_.Page().ops.empty()) ApplySize();
}

void RecordingJob::NewPage()
{
    job_.push_back(surface_.TakePage());
    ApplySize();
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
}

void RecordingJob::EndDoc()
{
    // A blank last page is still kept when earlier pages exist; a job with nothing drawn never
    // reaches Finished.
    if (!surface_.Page().ops.empty() || !job_.empty()) job_.push_back(surface_.TakePage());
    std::vector<RecordedPage> pages;
    // job_ is emptied before Finished runs, so JobOpen is false while the pages are delivered.
    pages.swap(job_);
    surface_.ResetPenAndFont();
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
    ApplySize();
    if (!pages.empty()) Finished(std::move(pages));
}

void RecordingJob::KillDoc()
{
    job_.clear();
    surface_.TakePage();
    surface_.ResetPenAndFont();
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
    ApplySize();
}

void RecordingJob::Reset()
{
    job_.clear();
    jobs_.clear();
    surface_.TakePage();
    surface_.ResetPenAndFont();
    orientation_ = Orientation::Portrait;
    ApplySize();
    surface_.SetScaleMode(1);
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
}

}  // namespace strativa
