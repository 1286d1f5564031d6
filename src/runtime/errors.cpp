/*
 * Maps error numbers to their runtime descriptions, builds RuntimeError values, joins number and
 * description into messages, and turns any std::exception into a RuntimeError. The what() text is
 * built once in the constructor as the number, a blank and the description in UTF-8.
 */
#include "runtime/errors.h"

#include <new>

namespace strativa {

QString ErrorDescription(int number)
{
    // Every number without a case here, 51 and 482 among them, gets the generic
    // application-defined text.
    switch (number) {
        case 5:
            return QStringLiteral("Invalid procedure call or argument");
        case 6:
            return QStringLiteral("Overflow");
        case 7:
            return QStringLiteral("Out of memory");
        case 9:
            return QStringLiteral("Subscript out of range");
        case 11:
            return QStringLiteral("Division by zero");
        case 13:
            return QStringLiteral("Type mismatch");
        case 52:
            return QStringLiteral("Bad file name or number");
        case 53:
            return QStringLiteral("File not found");
        case 57:
            return QStringLiteral("Device I/O error");
        case 61:
            return QStringLiteral("Disk full");
        case 62:
            return QStringLiteral("Input past end of file");
        case 70:
            return QStringLiteral("Permission denied");
        case 75:
            return QStringLiteral("Path/File access error");
        case 76:
            return QStringLiteral("Path not found");
        case 32755:
            return QStringLiteral("Cancel was selected.");
        default:
            return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, ErrorDescription(number)) {}

RuntimeError::RuntimeError(int number, QString description) : number_(number), description_(std::move(description))
{
    // what_ is kept as a member so that the pointer what() returns stays valid for as long as the
    // error object does.
    what_ = (QString::number(number_) + QStringLiteral(" ") + description_).toUtf8();
}

QString ErrorMessage(const RuntimeError& e, ErrorForm form, const QString& prefix)
{
    const QString n = QString::number(e.number());
    switch (form) {
        case ErrorForm::NumberCommaText:
            return prefix + n + QStringLiteral(", ") + e.description();
        case ErrorForm::NumberBlankText:
            return prefix + n + QStringLiteral(" ") + e.description();
        case ErrorForm::TextCommaNumber:
            return prefix + e.description() + QStringLiteral(", ") + n;
        case ErrorForm::Text:
            return prefix + e.description();
    }
    // Reached only for a value outside the enum's four forms; it falls back to number, blank,
    // description.
    return prefix + n + QStringLiteral(" ") + e.description();
}

RuntimeError AsRuntimeError(const std::exception& e)
{
    // A RuntimeError is returned as a copy, keeping its number and description.
    if (auto* re = dynamic_cast<const RuntimeError*>(&e)) return *re;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return RuntimeError(err::OutOfMemory);
    // Any other exception becomes number 51, its what() text decoded with the local 8-bit encoding
    // and put after "Internal error: ".
    return RuntimeError(51, QStringLiteral("Internal error: ") + QString::fromLocal8Bit(e.what()));
}

}  // namespace strativa
