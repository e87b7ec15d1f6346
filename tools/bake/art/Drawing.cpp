/*
 * Turns an SVG template into a picture: FillIn replaces the blanks with values, and Paint has
 * librsvg draw the result at the drawing's size. A missing value, an unclosed blank or a failed
 * drawing ends in an exception that names the file.
 */
#include "bake/art/Drawing.h"

#include "bake/Fail.h"
#include "platform/Files.h"

#include <librsvg/rsvg.h>

namespace qorn::bake {
namespace {

std::string Evaluate(const std::string& blank, const Values& values, const std::filesystem::path& file)
{
    // The first mark decides, so a name can hold neither of them, while a fallback may:
    // `{{a|1-2}}` falls back to `1-2`.
    const auto mark = blank.find_first_of("|-");
    const char operation = mark == blank.npos ? ' ' : blank[mark];
    const auto value = values.find(blank.substr(0, mark));
    if (value == values.end()) {
        if (operation != '|')
            Fail("{} needs a value for '{}'", file.string(), blank);
        return blank.substr(mark + 1);
    }
    // With w at 48, `{{w-4}}` gives 44. Both sides must be whole numbers, or std::stoi throws.
    if (operation == '-')
        return std::to_string(std::stoi(value->second) - std::stoi(blank.substr(mark + 1)));
    return value->second;
}

} // namespace

std::string FillIn(const std::filesystem::path& file, const Values& values)
{
    const std::string text = ReadRequiredFile(file);
    std::string filled;
    std::size_t done = 0;
    // The search goes on in the template, not in the filled text, so a value that holds braces is
    // not filled in again.
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{", done)) {
        const auto close = text.find("}}", open);
        if (close == text.npos)
            Fail("{} has a blank that is never closed", file.string());
        filled += text.substr(done, open - done);
        filled += Evaluate(text.substr(open + 2, close - open - 2), values, file);
        done = close + 2;
    }
    return filled + text.substr(done);
}

Image Paint(const Drawing& drawing)
{
    Values values = drawing.values;
    // The size wins over values of the same names.
    values["w"] = std::to_string(drawing.size.width);
    values["h"] = std::to_string(drawing.size.height);
    const std::string svg = FillIn(drawing.file, values);

    // The template's own place is the base for its references to shapes.svg.
    const Owned<GFile, g_object_unref> base(g_file_new_for_path(drawing.file.c_str()));
    // The stream reads the string in place without copying it, so the string must outlive it.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));

    Image image(drawing.size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.size.width),
                                 static_cast<double>(drawing.size.height)};
    // Without a document nothing is rendered, so just one of the two calls can have set the error.
    // The pen is gone once this condition has been evaluated.
    if (!document || !rsvg_handle_render_document(document.get(), image.NewPen().get(), &viewport, &error)) {
        // Owned before Fail throws, so that it is freed on the way out.
        const Owned<GError, g_error_free> reason(error);
        Fail("cannot paint {} from {}: {}", drawing.name, drawing.file.string(), reason->message);
    }
    return image;
}

} // namespace qorn::bake
