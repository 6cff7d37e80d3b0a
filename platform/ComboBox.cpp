/*
 * Wraps an editable QComboBox and keeps its own selected index in step with it. User actions
 * arrive through two Qt signals, whose handlers update ItemIndex_ before OnChange runs, so that a
 * listener reads the new selection. Changes made from code go through calls that emit neither
 * signal.
 */
#include "platform/ComboBox.h"

#include "platform/Application.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QComboBox* List(QWidget* Widget) { return static_cast<QComboBox*>(Widget); }

QComboBox* MakeList(QWidget* Parent) {
    auto* Box = new QComboBox(Parent);
    Box->setEditable(true);
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->setCompleter(nullptr); // what is typed stays as typed
    return Box;
}

} // namespace

TComboBox::TComboBox(TWinControl* Parent) : TWinControl(Parent, MakeList(ParentWidget(Parent))) {
    QComboBox* Box = List(Handle());
    QObject::connect(Box, &QComboBox::activated, Box, [this](int Index) {
        ItemIndex_ = Index;
        CallEventHandler(OnChange, this);
    });
    QObject::connect(Box->lineEdit(), &QLineEdit::textEdited, Box,
                     [this, Box](const QString& Text) {
                         // findText gives -1 when no item matches the typed text, and the first
                         // match when items repeat.
                         ItemIndex_ = Box->findText(Text, Qt::MatchExactly);
                         CallEventHandler(OnChange, this);
                     });
}

void TComboBox::AddItem(const String& Item) {
    List(Handle())->addItem(QString::fromStdString(Item));
}

void TComboBox::SetItemIndex(int Index) {
    QComboBox* Box = List(Handle());
    // With three items, 2 is kept, while 3 and -5 both become -1, which means no selection.
    ItemIndex_ = Index >= 0 && Index < Box->count() ? Index : -1;
    Box->setCurrentIndex(ItemIndex_);
}

String TComboBox::GetText() const { return List(Handle())->currentText().toStdString(); }

void TComboBox::SetText(const String& Text) {
    QComboBox* Box = List(Handle());
    Box->setEditText(QString::fromStdString(Text));
    ItemIndex_ = Box->findText(Box->currentText(), Qt::MatchExactly);
}
