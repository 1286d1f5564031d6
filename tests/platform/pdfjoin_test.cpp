#include "platform/pdfjoin.h"

#include "support/failingalloc.h"

// qpdf without its old pointer type: std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>
#include <cstdint>
#include <new>
#include <string>

namespace strativa::test {
namespace {

// A document of one page that shows `text`.
QByteArray OnePage(const std::string& text)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 612 792] /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 "
        "/BaseFont /Helvetica >> >> >> >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "BT /F1 12 Tf 72 720 Td (" + text + ") Tj ET"));
    QPDFPageDocumentHelper(pdf).addPage(page, false);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
}

int PageCount(const QByteArray& document)
{
    QPDF pdf;
    pdf.processMemoryFile("joined", document.constData(), static_cast<std::size_t>(document.size()));
    return static_cast<int>(QPDFPageDocumentHelper(pdf).getAllPages().size());
}

// Memory that runs out at any allocation of a join is thrown to the caller, who reports it
// as memory, never taken for a part that cannot be read; with memory again the same parts
// join.
TEST(PdfJoin, MemoryRunningOutIsThrownToTheCaller)
{
    const std::vector<QByteArray> parts{OnePage("first"), OnePage("second"), OnePage("third")};
    QByteArray joined;
    QString error;
    const std::int64_t start = Allocations();
    ASSERT_TRUE(JoinPdfParts(parts, &joined, &error)) << error.toStdString();
    const std::int64_t allocations = Allocations() - start;
    ASSERT_EQ(PageCount(joined), 3);
    ASSERT_GT(allocations, 100);
    int failed = 0;
    for (std::int64_t n = 1; n <= allocations; n += 1 + n / 32) {
        QByteArray document;
        QString reason;
        bool thrown = false;
        FailAllocation(n);
        try {
            JoinPdfParts(parts, &document, &reason);
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        StopFailingAllocations();
        if (!AllocationFailed()) continue;
        ++failed;
        EXPECT_TRUE(thrown) << "allocation " << n << ": " << reason.toStdString();
    }
    EXPECT_GT(failed, 50);
    ASSERT_TRUE(JoinPdfParts(parts, &joined, &error)) << error.toStdString();
    EXPECT_EQ(PageCount(joined), 3);
}

// A part that does not read cleanly (its cross-reference table points elsewhere, or an object
// is cut short) fails the join with the part named, where qpdf would mend it with a guess and
// join pages with objects read as null.
TEST(PdfJoin, APartThatDoesNotReadCleanlyFailsTheJoin)
{
    const QByteArray good = OnePage("good");
    QByteArray movedTable = good;
    const qsizetype start = movedTable.lastIndexOf("startxref");
    ASSERT_GT(start, 0);
    movedTable.replace(start, movedTable.size() - start, "startxref\n9\n%%EOF\n");
    QByteArray cutObject = good;
    const qsizetype stream = cutObject.indexOf("endstream");
    ASSERT_GT(stream, 0);
    cutObject.replace(stream, 9, "endstreax");
    for (const QByteArray& damaged : {movedTable, cutObject}) {
        QByteArray joined;
        QString error;
        EXPECT_FALSE(JoinPdfParts({good, damaged}, &joined, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("page range 2"))) << error.toStdString();
    }
}

}  // namespace
}  // namespace strativa::test
