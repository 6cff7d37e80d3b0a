/*
 * Holds one pointer to the registered table of functions; a later registration replaces it, and
 * the table must outlive its use.
 */
#include "platform/PictureShow.h"

#include "platform/Exception.h"

namespace {

const TPictureShow*& Registered() {
    static const TPictureShow* Show = nullptr;
    return Show;
}

} // namespace

bool RegisterPictureShow(const TPictureShow& Show) {
    Registered() = &Show;
    return true;
}

const TPictureShow& PictureShow() {
    if (!Registered()) {
        throw Exception("O Figuras foi construído sem o que mostra a imagem.");
    }
    return *Registered();
}
