#pragma once

#include "window/Form1.h"

#include <QStringList>

#include <memory>

// The program's window, shown as a person first sees it; null when it never appeared.
std::unique_ptr<TForm1> ShowNewWindow();

// While it lives, errors that leave a handler are collected here instead of shown in a box.
class CollectedErrors {
public:
    CollectedErrors();
    ~CollectedErrors();
    CollectedErrors(const CollectedErrors&) = delete;
    CollectedErrors& operator=(const CollectedErrors&) = delete;

    QStringList Messages;
};
