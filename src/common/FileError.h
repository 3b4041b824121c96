#pragma once
// A file that cannot be read, parsed or written. The message is complete and ready to show:
// it names the file and the cause.
#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
