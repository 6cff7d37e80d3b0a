#pragma once

#include <string>

// A name as a class list reads it: its letters without their accents and in lower case, so that
// "Álvaro" comes with the A's and "triângulo.cpp" is seen to be "Triangulo.cpp".
std::string Folded(const std::string& Name);
