#pragma once
// "{0} of {1}" style formatting: {index}, {index,width} (negative width pads on the right),
// {index:format} (the format is ignored, the arguments are strings), "{{" and "}}" for braces.
// A placeholder that is malformed or names a missing argument stays as written: a bad
// translation shows oddly instead of ending the game.
#include <string>
#include <string_view>
#include <vector>

namespace Glossbind {

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

}  // namespace Glossbind
