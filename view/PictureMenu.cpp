/*
 * Builds the picture's menu at the first Show and keeps it; each Show then sets texts, check marks
 * and enabled items from the State it is given. Items are found again by their object names, so
 * the names used in building and in updating have to agree. A chosen item calls its function from
 * Do_, and the work is done there.
 */
#include "view/PictureMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void PictureMenu::Show(QPoint GlobalPosition, const State& Now) {
    if (!Menu_) {
        // The view is the menu's parent and deletes it, so this class needs no destructor.
        Menu_ = new QMenu(View_);
        const auto Add = [this](const char* Name, const char* Text, QKeySequence Keys,
                                const std::function<void()>& Act) {
            // The texts are UTF-8 because some hold an ellipsis, which Latin-1 lacks; the object
            // names are plain ASCII.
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
        Add("desfazer", "Desfazer", QKeySequence(Qt::CTRL | Qt::Key_Z), Do_.Undo);
        Add("refazer", "Refazer", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Do_.Redo);
        Menu_->addSeparator();
        Add("ampliar", "Ampliar", QKeySequence(Qt::CTRL | Qt::Key_Plus), Do_.ZoomIn);
        Add("reduzir", "Reduzir", QKeySequence(Qt::CTRL | Qt::Key_Minus), Do_.ZoomOut);
        Add("tamanho-real", "Tamanho real", QKeySequence(Qt::CTRL | Qt::Key_0), Do_.RealSize);
        Menu_->addSeparator();
        const auto Check = [this](const char* Name, const QString& Text,
                                  const std::function<void(bool)>& Act) {
            QAction* Action = Menu_->addAction(Text);
            Action->setObjectName(QLatin1String(Name));
            Action->setCheckable(true);
            // Unlike triggered, toggled also fires when Show sets the check mark further down.
            // With GridOn true and the mark still off, Act(true) runs and sets what already holds,
            // so Act has to bear being repeated.
            QObject::connect(Action, &QAction::toggled, Menu_, [Act](bool On) { Act(On); });
        };
        Check("grelha", QStringLiteral("Grelha de pixels"), Do_.Grid);
        Check("linhas", QStringLiteral("Linhas ideais"), Do_.Lines);
        Add("conferir", "Conferir os lados", QKeySequence(Qt::Key_F6), Do_.CheckSides);
        Add("ver-em-grande", "Ver em grande", QKeySequence(Qt::Key_F11), Do_.Projector);
        Add("adivinhar", "Rever e adivinhar", QKeySequence(Qt::SHIFT | Qt::Key_F5), Do_.Guess);
        Menu_->addSeparator();
        Add("guardar-imagem", "Guardar imagem…", QKeySequence(Qt::CTRL | Qt::Key_S), Do_.SaveImage);
        Add("guardar-vista", "Guardar vista…", {}, Do_.SaveView);
        Add("guardar-passos", "Guardar os passos…", {}, Do_.SaveSteps);
        Add("copiar-vista", "Copiar vista", {}, Do_.CopyView);
        Add("copiar-imagem", "Copiar imagem", {}, Do_.CopyPicture);
        Add("rever-passos", "Rever passo a passo", QKeySequence(Qt::Key_F5), Do_.Replay);
        Add("copiar-passos", "Copiar os passos", {}, Do_.CopySteps);
    }
    const auto Item = [this](const char* Name) {
        // The result is used unchecked: a name that no Add or Check gave would yield null.
        return Menu_->findChild<QAction*>(QLatin1String(Name));
    };
    const auto Name = [](const char* Verb, const Change& What) {
        QString Text = QString::fromUtf8(Verb);
        // A clear goes before a figure's name: "Desfazer a limpeza", or "Desfazer Reta" for a
        // Figure of "Reta". Otherwise the bare verb is set, so no name lingers from an earlier
        // showing.
        if (What.Clears) {
            Text += QStringLiteral(" a limpeza");
        } else if (What.Any && !What.Figure.isEmpty()) {
            Text += QLatin1Char(' ') + What.Figure;
        }
        return Text;
    };
    Item("desfazer")->setText(Name("Desfazer", Now.Undo));
    Item("desfazer")->setEnabled(Now.Undo.Any);
    Item("refazer")->setText(Name("Refazer", Now.Redo));
    Item("refazer")->setEnabled(Now.Redo.Any);
    Item("ampliar")->setEnabled(Now.CanZoomIn);
    Item("reduzir")->setEnabled(Now.CanZoomOut);
    // Shares the condition of zooming out: at the lowest factor there is nothing to go back from.
    Item("tamanho-real")->setEnabled(Now.CanZoomOut);
    Item("grelha")->setChecked(Now.GridOn);
    Item("linhas")->setChecked(Now.LinesOn);
    Item("conferir")->setEnabled(Now.HasSteps);
    Item("adivinhar")->setEnabled(Now.HasSteps);
    Item("guardar-imagem")->setEnabled(Now.HasPicture);
    Item("guardar-vista")->setEnabled(Now.HasPicture);
    Item("guardar-passos")->setEnabled(Now.HasSteps);
    Item("copiar-vista")->setEnabled(Now.HasPicture);
    Item("copiar-imagem")->setEnabled(Now.HasPicture);
    Item("rever-passos")->setEnabled(Now.HasSteps);
    Item("copiar-passos")->setEnabled(Now.HasSteps);
    // Returns at once, with the menu open; the chosen function runs later, from the event loop.
    Menu_->popup(GlobalPosition);
}
