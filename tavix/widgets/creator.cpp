// What the creators of several kinds share: the id they work with and the
// sprite and colour captions.
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

bool has_prefix(const std::string& t_Str, const std::string& prefix_Str) {
    return string_find_literal(t_Str, prefix_Str, 0) == 0;
}

}  // namespace

std::string tavix_creator_id_Str(const std::string& id_Str) {
    if (!id_Str.empty()) return id_Str;
    return tavix_auto_id_Str();
}

bool tavix_caption_is_sprite(const std::string& caption_Str) { return has_prefix(caption_Str, kTavixSpriteCaption); }

bool tavix_caption_is_colour(const std::string& caption_Str) { return has_prefix(caption_Str, kTavixColourCaption); }

int tavix_caption_number(const std::string& caption_Str) {
    return string_to_int(string_substring(caption_Str, 5, static_cast<int>(caption_Str.size())));
}
