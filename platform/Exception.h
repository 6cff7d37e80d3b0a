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

// A figure's routine that would not end: the canvas stopped it after more pixel calls than any
// figure makes in one event.
class EFiguraSemFim : public Exception {
public:
    using Exception::Exception;
};
