#include "grading/Submission.h"

#include "grading/NameFolding.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

HandedIn ReadFile(const std::string& Path) {
    HandedIn File;
    struct stat Status {};
    if (lstat(Path.c_str(), &Status) != 0) {
        return File;
    }
    if (!S_ISREG(Status.st_mode)) {
        File.Is = HandedIn::State::NotAFile;
        return File;
    }
    // Not followed if it became a link since, and never waited on.
    const int Descriptor = open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (Descriptor < 0 || fstat(Descriptor, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        if (Descriptor >= 0) {
            close(Descriptor);
        }
        File.Is = HandedIn::State::NotAFile;
        return File;
    }
    char Buffer[65536];
    for (ssize_t Got; (Got = read(Descriptor, Buffer, sizeof Buffer)) > 0;) {
        File.Content.append(Buffer, static_cast<std::size_t>(Got));
        if (File.Content.size() > LargestFile) {
            break;
        }
    }
    close(Descriptor);
    if (File.Content.size() > LargestFile) {
        File.Is = HandedIn::State::TooLarge;
    } else if (std::all_of(File.Content.begin(), File.Content.end(), [](char C) {
                   return C == ' ' || C == '\t' || C == '\n' || C == '\r';
               })) {
        File.Is = HandedIn::State::Empty;
    } else if (File.Content.find('\0') != std::string::npos) {
        File.Is = HandedIn::State::NotText;
    } else {
        File.Is = HandedIn::State::Text;
    }
    return File;
}

} // namespace

Submission ReadSubmission(const std::string& Folder, const std::string& Student) {
    Submission Handed;
    Handed.Student = Student;
    for (std::size_t I = 0; I < OwnFigures.size(); ++I) {
        Handed.Files[I] = ReadFile(Folder + '/' + OwnFigures[I].File + ".cpp");
    }
    std::error_code Error;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder, Error)) {
        const std::string Name = Entry.path().filename().string();
        const bool Own = std::any_of(OwnFigures.begin(), OwnFigures.end(), [&](const OwnFigure& F) {
            return Name == std::string(F.File) + ".cpp";
        });
        if (Own) {
            continue;
        }
        Handed.Others.push_back(Name);
        for (const OwnFigure& Figure : OwnFigures) {
            const std::string File = std::string(Figure.File) + ".cpp";
            if (Folded(Name) == Folded(File)) {
                Handed.Misnamed.emplace_back(Name, File);
            }
        }
    }
    std::sort(Handed.Others.begin(), Handed.Others.end());
    return Handed;
}

std::string StateNote(const std::string& File, HandedIn::State Is) {
    switch (Is) {
    case HandedIn::State::Missing:
    case HandedIn::State::Text:
        return {};
    case HandedIn::State::Empty:
        return File + " está vazio";
    case HandedIn::State::NotAFile:
        return File + " não é um ficheiro comum (uma ligação ou uma pasta, por exemplo)";
    case HandedIn::State::NotText:
        return File + " não é texto";
    case HandedIn::State::TooLarge:
        return File + " tem mais de 1 MiB";
    }
    return {};
}
