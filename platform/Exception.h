#pragma once

#include "platform/String.h"

#include <exception>
#include <utility>

// Base of the errors the platform raises; its message is what the person is shown.
class Exception : public std::exception {
public:
    explicit Exception(String Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    String Message;
};

// A text that is not the number it was asked to be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
