#pragma once

#include "view/CommandTable.h"

#include <QPoint>

class QMenu;
class QWidget;

// The picture's own menu, made from the table of its commands when first shown: each command
// with a text an item, enabled where it can act, named by the keys that act.
class PictureMenu {
public:
    PictureMenu(QWidget* View, const CommandVerbs& Verbs) : View_(View), Verbs_(Verbs) {}

    void Show(QPoint GlobalPosition, const CommandState& Now);

private:
    void Make();

    QWidget* View_;
    const CommandVerbs& Verbs_;
    QMenu* Menu_ = nullptr;
};
