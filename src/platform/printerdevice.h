#pragma once
// The application's one printer: the settings the user chose in printer setup.

#include <memory>

class QPrinter;

namespace strativa {

class PrinterDevice {
public:
    static PrinterDevice& Instance();
    QPrinter& Printer();

private:
    PrinterDevice();
    ~PrinterDevice();
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace strativa
