#include "view/PictureMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void PictureMenu::Show(QPoint GlobalPosition, const State& Now) {
    if (!Menu_) {
        Menu_ = new QMenu(View_);
        const auto Add = [this](const char* Name, const char* Text, QKeySequence Keys,
                                const std::function<void()>& Act) {
            QAction* Action = Menu_->addAction(QString::fromUtf8(Text));
            Action->setObjectName(QLatin1String(Name));
            if (!Keys.isEmpty()) {
                Action->setShortcut(Keys);
                // Shown in the menu; the keys themselves are taken by the view, from anywhere in
                // the window.
                Action->setShortcutContext(Qt::WidgetShortcut);
            }
            QObject::connect(Action, &QAction::triggered, Menu_, [Act] { Act(); });
        };
        Add("ampliar", "Ampliar", QKeySequence(Qt::CTRL | Qt::Key_Plus), Do_.ZoomIn);
        Add("reduzir", "Reduzir", QKeySequence(Qt::CTRL | Qt::Key_Minus), Do_.ZoomOut);
        Add("tamanho-real", "Tamanho real", QKeySequence(Qt::CTRL | Qt::Key_0), Do_.RealSize);
        Menu_->addSeparator();
        QAction* Grid = Menu_->addAction(QStringLiteral("Grelha de pixels"));
        Grid->setObjectName(QStringLiteral("grelha"));
        Grid->setCheckable(true);
        QObject::connect(Grid, &QAction::toggled, Menu_, [this](bool On) { Do_.Grid(On); });
        Menu_->addSeparator();
        Add("copiar-imagem", "Copiar imagem", {}, Do_.CopyPicture);
        Add("rever-passos", "Rever passo a passo", QKeySequence(Qt::Key_F5), Do_.Replay);
        Add("copiar-passos", "Copiar os passos", {}, Do_.CopySteps);
    }
    const auto Item = [this](const char* Name) {
        return Menu_->findChild<QAction*>(QLatin1String(Name));
    };
    Item("ampliar")->setEnabled(Now.CanZoomIn);
    Item("reduzir")->setEnabled(Now.CanZoomOut);
    Item("tamanho-real")->setEnabled(Now.CanZoomOut);
    Item("grelha")->setChecked(Now.GridOn);
    Item("copiar-imagem")->setEnabled(Now.HasPicture);
    Item("rever-passos")->setEnabled(Now.HasSteps);
    Item("copiar-passos")->setEnabled(Now.HasSteps);
    Menu_->popup(GlobalPosition);
}
