# The Debian package, made with `cpack -G DEB` in the build folder: what `cmake --install`
# installs, under /usr, with the libraries it links found by dpkg-shlibdeps and what it needs at
# run time but does not link declared by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME figuras)
set(CPACK_PACKAGE_VENDOR "${FIGURAS_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${FIGURAS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contornos de figuras planas, pixel a pixel")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Figuras desenha os contornos de figuras planas pixel a pixel, a partir
dos pontos que escreve. É feito para aprender e ensinar como uma figura
se torna pixels: escreva dois ou três pontos, carregue em «Desenha» e
veja a imagem pixel a pixel.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${FIGURAS_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(FIGURAS_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FIGURAS_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window and the picture are set in. The X11 plug-in of the toolkit comes with its
# library; its Portuguese texts (for the standard buttons of the error box) are a large package
# that nothing needs to run, so only recommended: without them those few texts are English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The toolkit's Wayland plug-in makes Figuras a Wayland client where the desktop lets it; without
# it Figuras reaches a Wayland desktop through XWayland, in the desktop's own window frame, and
# the toolkit chooses that on GNOME even when the plug-in is there. Either way works, so it is
# only suggested.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# The program is stripped when it is installed (see app/), as Debian strips it.
set(CPACK_STRIP_FILES OFF)
include(CPack)
