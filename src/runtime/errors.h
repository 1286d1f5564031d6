#pragma once
// Runtime errors with their numbers (6 overflow, 9 subscript out of range, 13 type mismatch
// and the others), and the message forms in which procedures report them.

#include <QString>
#include <exception>

namespace strativa {

namespace err {
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIO = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int PrinterError = 482;
inline constexpr int CancelSelected = 32755;  // a common dialog was cancelled
}  // namespace err

// The runtime's own description of an error number ("Overflow", ...).
QString ErrorDescription(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// The ways procedures join an error's number and description in their messages.
enum class ErrorForm {
    NumberCommaText,  // "9, Subscript out of range"
    NumberBlankText,  // "9 Subscript out of range"
    TextCommaNumber,  // "Subscript out of range, 9"
    Text,             // "Subscript out of range"
};

QString ErrorMessage(const RuntimeError& e, ErrorForm form, const QString& prefix = QString());

// Any exception as a runtime error: ours unchanged, anything else as an internal failure
// (std::bad_alloc becomes error 7, "Out of memory").
RuntimeError AsRuntimeError(const std::exception& e);

[[noreturn]] inline void Raise(int number)
{
    throw RuntimeError(number);
}

}  // namespace strativa
