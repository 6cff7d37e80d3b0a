#include "grading/ClassReport.h"

#include "app/PointSets.h"
#include "grading/NameFolding.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace {

// A cell of the table, quoted where it must be; and a cell a spreadsheet would read as a formula
// is kept as text.
std::string Cell(const std::string& Text) {
    std::string Kept = Text;
    if (!Kept.empty() && std::string("=+-@\t\r").find(Kept.front()) != std::string::npos) {
        Kept.insert(0, "'");
    }
    if (Kept.find_first_of(",\"\r\n") == std::string::npos) {
        return Kept;
    }
    std::string Quoted = "\"";
    for (char C : Kept) {
        Quoted += C == '"' ? "\"\"" : std::string(1, C);
    }
    return Quoted + '"';
}

// Text as Markdown shows it as it is: its marks escaped, its line ends made spaces.
std::string Plain(const std::string& Text) {
    std::string Shown;
    for (char C : Text) {
        if (C == '\n' || C == '\r') {
            Shown += ' ';
        } else if (std::string("\\`*_[]<>|#~&").find(C) != std::string::npos) {
            Shown += '\\';
            Shown += C;
        } else {
            Shown += C;
        }
    }
    return Shown;
}

// A block of text as it is, fenced by more backticks than any run of them inside it.
std::string Block(const std::vector<std::string>& Lines) {
    std::size_t Longest = 0;
    for (const std::string& Line : Lines) {
        std::size_t Run = 0;
        for (char C : Line) {
            Run = C == '`' ? Run + 1 : 0;
            Longest = std::max(Longest, Run);
        }
    }
    const std::string Fence(std::max<std::size_t>(3, Longest + 1), '`');
    std::string Text = Fence + "text\n";
    for (const std::string& Line : Lines) {
        Text += Line + '\n';
    }
    return Text + Fence + '\n';
}

// The points of a case as the window takes them: "X1 10, Y1 10, X2 60, Y2 40".
std::string Points(const std::string& Case) {
    static const char* const Fields[] = {"X1", "Y1", "X2", "Y2", "X3"};
    std::string Typed, Number;
    std::size_t Field = 0;
    for (char C : Case + ')') {
        if (C >= '0' && C <= '9') {
            Number += C;
        } else if (!Number.empty() && Field < 5) {
            Typed += (Field > 0 ? ", " : "") + std::string(Fields[Field]) + ' ' + Number;
            ++Field;
            Number.clear();
        }
    }
    return Typed;
}

std::string SeeAgain(int Figure, const std::string& Case) {
    return "- Caso " + Case + ": na janela, " + FigureName(Figure) + " com " + Points(Case) +
           ", e Desenha.\n";
}

// The faults of a figure's cases, grouped by case, each with the points to see it again.
std::string Faults(const FigureResult& Figure) {
    const std::string Prefix = FigureName(Figure.Figure) + " (";
    std::string Text, Last;
    for (const std::string& Line : Figure.Lines) {
        const std::size_t End = Line.find("): ");
        if (!Line.starts_with(Prefix) || End == std::string::npos) {
            continue;
        }
        const std::string Case = Line.substr(Prefix.size() - 1, End + 1 - (Prefix.size() - 1));
        if (Case != Last) {
            Text += SeeAgain(Figure.Figure, Case);
            Last = Case;
        }
        Text += "  - " + Plain(Line.substr(End + 3)) + '\n';
    }
    return Text;
}

std::string FigureSection(const FigureResult& Figure) {
    const std::string Name = FigureName(Figure.Figure);
    std::string Text = "### " + Name + ": " + Figure.Word + "\n\n";
    if (!Figure.Note.empty()) {
        Text += Plain(Figure.Note) + ".\n\n";
    }
    switch (Figure.Kind) {
    case Grade::Faulty:
        Text += Faults(Figure) + '\n';
        break;
    case Grade::NotCompiling: {
        std::vector<std::string> Errors(Figure.Lines.begin(),
                                        Figure.Lines.end() - (Figure.Lines.empty() ? 0 : 1));
        if (!Errors.empty()) {
            Text += Block(Errors) + '\n';
        }
        break;
    }
    case Grade::Crashed:
    case Grade::Unended:
        for (const std::string& Line : Figure.Lines) {
            Text += Plain(Line) + ".\n\n";
        }
        if (!Figure.Case.empty()) {
            Text += SeeAgain(Figure.Figure, Figure.Case) + '\n';
        }
        break;
    default:
        break;
    }
    return Text;
}

// "ana", "ana e bruno", "ana, bruno e carla".
std::string Together(const std::vector<std::string>& Names) {
    std::string Text;
    for (std::size_t I = 0; I < Names.size(); ++I) {
        Text += (I == 0 ? "" : I + 1 == Names.size() ? " e " : ", ") + Plain(Names[I]);
    }
    return Text;
}

} // namespace

bool ComesBefore(const std::string& A, const std::string& B) {
    const std::string KeyA = Folded(A), KeyB = Folded(B);
    return KeyA != KeyB ? KeyA < KeyB : A < B;
}

std::string Csv(const ClassResult& Class) {
    std::string Text = "aluno";
    for (int Figure : Class.Figures) {
        Text += ',' + Cell(FigureName(Figure));
    }
    Text += '\n';
    for (const StudentResult& Student : Class.Students) {
        Text += Cell(Student.Student);
        for (const FigureResult& Figure : Student.Figures) {
            Text += ',' + Cell(Figure.Word);
        }
        Text += '\n';
    }
    return Text;
}

std::string Markdown(const ClassResult& Class) {
    std::ostringstream Text;
    Text << "# Conferência de «" << Plain(Class.Folder) << "»\n\n"
         << Class.Students.size() << (Class.Students.size() == 1 ? " aluno" : " alunos")
         << "; os casos aleatórios vêm da semente " << Class.Seed << ".\n\n| Aluno |";
    for (int Figure : Class.Figures) {
        Text << ' ' << FigureName(Figure) << " |";
    }
    Text << "\n|---|";
    for (std::size_t I = 0; I < Class.Figures.size(); ++I) {
        Text << "---|";
    }
    Text << '\n';
    for (const StudentResult& Student : Class.Students) {
        Text << "| " << Plain(Student.Student) << " |";
        for (const FigureResult& Figure : Student.Figures) {
            Text << ' ' << Figure.Word << " |";
        }
        Text << '\n';
    }
    Text << "\n## Resumo\n\n";
    for (std::size_t I = 0; I < Class.Figures.size(); ++I) {
        const auto Right = std::count_if(
            Class.Students.begin(), Class.Students.end(),
            [I](const StudentResult& Student) { return Student.Figures[I].Kind == Grade::Right; });
        Text << "- " << FigureName(Class.Figures[I]) << ": " << Right << " de "
             << Class.Students.size() << " certos\n";
    }
    if (!Class.Skipped.empty()) {
        std::vector<std::string> Names;
        for (const std::string& Name : Class.Skipped) {
            Names.push_back(Name);
        }
        Text << "\nNa pasta da turma, sem serem pastas de alunos (não se conferem): "
             << Together(Names) << ".\n";
    }
    if (!Class.Alike.empty()) {
        Text << "\n## Ficheiros iguais\n\n";
        for (const auto& [File, Students] : Class.Alike) {
            Text << "- " << File << ": " << Together(Students) << '\n';
        }
    }
    for (const StudentResult& Student : Class.Students) {
        Text << "\n## " << Plain(Student.Student) << "\n\n";
        for (const std::string& Note : Student.Notes) {
            Text << "- " << Plain(Note) << '\n';
        }
        if (!Student.Notes.empty()) {
            Text << '\n';
        }
        const bool AllRight =
            std::all_of(Student.Figures.begin(), Student.Figures.end(),
                        [](const FigureResult& Figure) { return Figure.Kind == Grade::Right; });
        if (AllRight) {
            Text << "Todas as figuras certas.\n";
            continue;
        }
        // What the table says in full (right, not handed in, not implemented) has no section.
        std::string Sections;
        for (const FigureResult& Figure : Student.Figures) {
            const bool Told = Figure.Kind == Grade::Right || Figure.Kind == Grade::NotDelivered ||
                              Figure.Kind == Grade::NotImplemented;
            if (!Told || !Figure.Note.empty()) {
                Sections += FigureSection(Figure);
            }
        }
        while (Sections.ends_with("\n\n")) {
            Sections.pop_back();
        }
        Text << (Sections.empty() ? "Nada a acrescentar à tabela.\n" : Sections);
    }
    return Text.str();
}

std::string StudentLine(const StudentResult& Student) {
    std::string Line = Student.Student + ':';
    for (std::size_t I = 0; I < Student.Figures.size(); ++I) {
        Line += (I == 0 ? " " : "; ") + FigureName(Student.Figures[I].Figure) + ": " +
                Student.Figures[I].Word;
    }
    return Line;
}
