#pragma once

#include <string>

// Text as the controls hold it: UTF-8, so "Não" and "Trapézio" are plain literals.
using String = std::string;
