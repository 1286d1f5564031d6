#include "platform/pdfjoin.h"

// qpdf without its old pointer type: std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>

namespace strativa {

namespace {

// qpdf takes memory that runs out while it reads for a damaged object: it reads the object
// as null and goes on with a warning, or fails with a message of its own that quotes the
// failure.
bool MemoryRanOut(std::string_view message)
{
    return message.find("std::bad_alloc") != std::string_view::npos;
}

// The warnings of the documents so far: none for parts the program wrote. Memory that ran
// out among them is thrown as memory; another warning is thrown as the first of them.
void ThrowOnWarnings(QPDF& out, const std::vector<std::unique_ptr<QPDF>>& inputs)
{
    std::vector<QPDFExc> warnings = out.getWarnings();
    for (const std::unique_ptr<QPDF>& part : inputs)
        for (QPDFExc& warning : part->getWarnings())
            warnings.push_back(std::move(warning));
    for (const QPDFExc& warning : warnings)
        if (MemoryRanOut(warning.what())) throw std::bad_alloc();
    if (!warnings.empty()) throw std::runtime_error(warnings.front().what());
}

}  // namespace

bool JoinPdfParts(const std::vector<QByteArray>& parts, QByteArray* joined, QString* error)
{
    QPDF out;
    out.setSuppressWarnings(true);
    // The parts are read while the result is written: they live until then.
    std::vector<std::unique_ptr<QPDF>> inputs;
    try {
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QPDF* part = inputs.emplace_back(std::make_unique<QPDF>()).get();
            part->setSuppressWarnings(true);
            part->setAttemptRecovery(false);
            const std::string name = "page range " + std::to_string(i + 1);
            part->processMemoryFile(name.c_str(), parts[i].constData(), static_cast<std::size_t>(parts[i].size()));
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*part).getAllPages())
                outPages.addPage(page, false);
            if (i == 0) {
                QPDFObjectHandle info = part->getTrailer().getKey("/Info");
                if (info.isDictionary()) out.getTrailer().replaceKey("/Info", out.copyForeignObject(info));
            }
        }
        QPDFWriter writer(out);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);  // the parts' streams are compressed already
        writer.setCompressStreams(false);
        writer.setStaticID(false);
        writer.write();
        ThrowOnWarnings(out, inputs);
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        *joined =
            QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
        return true;
    } catch (const std::bad_alloc&) {
        throw;  // memory that ran out is the caller's to report
    } catch (const std::exception& e) {
        if (MemoryRanOut(e.what())) throw std::bad_alloc();
        ThrowOnWarnings(out, inputs);  // a failure that followed memory running out is that
        if (error) *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

}  // namespace strativa
