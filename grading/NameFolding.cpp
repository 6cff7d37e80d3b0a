#include "grading/NameFolding.h"

#include <utility>

std::string Folded(const std::string& Name) {
    static const std::pair<const char*, char> Accented[] = {
        {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"Á", 'a'}, {"À", 'a'},
        {"Â", 'a'}, {"Ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"è", 'e'}, {"É", 'e'}, {"Ê", 'e'},
        {"í", 'i'}, {"Í", 'i'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"Ó", 'o'}, {"Ô", 'o'},
        {"Õ", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"Ú", 'u'}, {"ç", 'c'}, {"Ç", 'c'}};
    std::string Key;
    for (std::size_t I = 0; I < Name.size();) {
        bool Found = false;
        for (const auto& [Letter, Plain] : Accented) {
            if (Name.compare(I, std::char_traits<char>::length(Letter), Letter) == 0) {
                Key += Plain;
                I += std::char_traits<char>::length(Letter);
                Found = true;
                break;
            }
        }
        if (!Found) {
            const char C = Name[I++];
            Key += C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
        }
    }
    return Key;
}
