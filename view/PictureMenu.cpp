#include "view/PictureMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void PictureMenu::Make() {
    Menu_ = new QMenu(View_);
    for (const PictureCommand& Command : PictureCommandTable()) {
        if (Command.Text.isEmpty()) {
            continue;
        }
        if (Command.GroupStarts) {
            Menu_->addSeparator();
        }
        QAction* Action = Menu_->addAction(Command.Text);
        Action->setObjectName(QLatin1String(Command.Name));
        Action->setCheckable(Command.Checked != nullptr);
        if (!Command.Keys.empty()) {
            Action->setShortcuts(QList<QKeySequence>(Command.Keys.begin(), Command.Keys.end()));
            // Named in the menu, and acting while it is open; elsewhere in the window the keys
            // reach the command through the view's commands (see PictureCommands).
            Action->setShortcutContext(Qt::WidgetShortcut);
        }
        const auto Act = Command.Act;
        QObject::connect(Action, &QAction::triggered, Menu_, [this, Act] { (Verbs_.*Act)(); });
    }
}

void PictureMenu::Show(QPoint GlobalPosition, const CommandState& Now) {
    if (!Menu_) {
        Make();
    }
    for (const PictureCommand& Command : PictureCommandTable()) {
        if (auto* Action = Menu_->findChild<QAction*>(QLatin1String(Command.Name))) {
            Action->setText(MenuText(Command, Now));
            Action->setEnabled(Command.CanAct(Now));
            if (Command.Checked) {
                Action->setChecked(Command.Checked(Now));
            }
        }
    }
    Menu_->popup(GlobalPosition);
}
