#include "platform/pdfjoin.h"

// qpdf without its old pointer type: std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace strativa {

bool JoinPdfParts(const std::vector<QByteArray>& parts, QByteArray* joined, QString* error)
{
    try {
        QPDF out;
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        // The parts are read while the result is written: they live until then.
        std::vector<std::unique_ptr<QPDF>> inputs;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto part = std::make_unique<QPDF>();
            const std::string name = "page range " + std::to_string(i + 1);
            part->processMemoryFile(name.c_str(), parts[i].constData(), static_cast<std::size_t>(parts[i].size()));
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*part).getAllPages())
                outPages.addPage(page, false);
            if (i == 0) {
                QPDFObjectHandle info = part->getTrailer().getKey("/Info");
                if (info.isDictionary()) out.getTrailer().replaceKey("/Info", out.copyForeignObject(info));
            }
            inputs.push_back(std::move(part));
        }
        QPDFWriter writer(out);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);  // the parts' streams are compressed already
        writer.setCompressStreams(false);
        writer.setStaticID(false);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        *joined =
            QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        if (error) *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

}  // namespace strativa
