#pragma once

#include <QString>
#include <stdexcept>

namespace pultino {

// An error the user cannot fix from inside the program: a missing file, an overflow, a value outside
// a table. The top-level handler shows it in a message box and ends the program with status 1.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace pultino
