// The file chooser: path buttons (on large screens), a combo box of the
// sub-directories, a list of the matching files, a name field, "OK" and
// "Cancel". The user navigates by changing the process's current directory;
// the directory current on entry is made current again before it returns.
//
// Names come from the disk and are data: they are shown, compared and joined
// into paths, never read as item separators, captions with a meaning, or
// anything that runs. Every choice maps back to the listing by its index.
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// The broken bar stands in for a "|" inside a name, which in an item text
// would split the name into two items.
constexpr char kSeparatorStandIn = '\xA6';

struct Chooser {
    int bOpen = 1;
    std::string filterstr_Str;
    int w = 0;
    int h = 0;
    int bBreadcrumbs = 0;
    std::string pre_Str;
    List<std::string> bread_Str;
    List<std::string> files_Str;  // the sub-directories, then the files
    int num_dir = 0;
    int num_file = 0;
};

std::string caption_Str() { return query_platform("LOCALE") == "de" ? "Datei ausw\xE4hlen:" : "Pick a file:"; }

void build(Chooser& c) {
    Tavix_cleardialog();
    Tavix_set("", "MOVEABLE", "1");
    Tavix_set("", "SCALEABLE", "0");
    Tavix_set("", "TEXT", caption_Str());

    // A directory with no path in our texts (a name beyond Latin-1, a folder
    // removed while current) can't be shown: a name in it joins into no path,
    // and a sub-folder's path would lead somewhere else. The nearest one above
    // that has a path is shown instead, and the chooser works from there.
    const std::string dir_Str = enter_named_dir();
    tavix_split_dir(dir_Str, c.pre_Str, c.bread_Str);

    if (c.bBreadcrumbs != 0) {
        for (int i = 0; i < list_size(c.bread_Str); ++i)
            Tavix_button("bt_br" + string_from_int(i), tavix_item_from_name_Str(c.bread_Str[i]), 0, 0);
        Tavix_spacer(1000, 4);
    }

    if (dir_Str.empty()) {
        // Not even the root could be entered: nothing here leads anywhere.
        list_reset_size(c.files_Str, 0);
        c.num_dir = 0;
        c.num_file = 0;
    } else {
        read_directory(c.filterstr_Str, c.files_Str, c.num_dir, c.num_file);
    }
    // "." leads nowhere; ".." stays at its place in the listing.
    for (int i = 0; i < c.num_dir;) {
        if (c.files_Str[i] == ".") {
            list_remove_at(c.files_Str, i);
            --c.num_dir;
        } else {
            ++i;
        }
    }

    // Item i of each box is entry i of its part of the listing: every name
    // gives exactly one non-empty item.
    std::string dirs_Str;
    for (int i = 0; i < c.num_dir; ++i) {
        if (i > 0) dirs_Str += "|";
        dirs_Str += tavix_item_from_name_Str(c.files_Str[i]);
    }
    Tavix_combo("ls_dir", dirs_Str, c.w - 20, 0);
    Tavix_set("ls_dir", "SELECT", "-1");
    Tavix_spacer(1000, 4);

    std::string names_Str;
    for (int i = 0; i < c.num_file; ++i) {
        if (i > 0) names_Str += "|";
        names_Str += tavix_item_from_name_Str(c.files_Str[c.num_dir + i]);
    }
    Tavix_list("ls_file", names_Str, c.w - 20, c.h - 64 * c.bBreadcrumbs - 120);
    Tavix_set("ls_file", "SELECT", "-1");
    Tavix_spacer(1000, 4);

    Tavix_singletext("tx_file", "", c.w - 20);
    Tavix_spacer(1000, 4);
    Tavix_button("bt_ok", "OK", 0, 0);
    Tavix_button("bt_cancel", "Cancel", 0, 0);
}

// The prefix followed by "/" + component for the first `count` components.
std::string path_Str(const Chooser& c, int count) {
    std::string p_Str = c.pre_Str;
    for (int j = 0; j < count && j < list_size(c.bread_Str); ++j) p_Str += "/" + c.bread_Str[j];
    return p_Str;
}

// A path that ends up empty (the parent of a folder right under the root) is
// the root itself; a bare drive gets its root. A failed change leaves the
// directory as it was, and the rebuild lists that one again.
void change_dir(std::string p_Str) {
    if (p_Str.empty()) p_Str = "/";
    if (p_Str.back() == ':') p_Str += "/";
    set_current_dir(p_Str);
}

// Whether the full path passes the check of the chooser's mode. In save mode
// full gains the pattern's extension first.
bool check_ok(const Chooser& c, std::string& full_Str) {
    const std::string name_Str = Tavix_get_Str("tx_file", "TEXT");
    if (name_Str.empty()) return false;
    full_Str = current_dir();
    // No current directory (removed while the chooser was open): a name is
    // relative to nothing, and must not turn into a path under the root.
    if (full_Str.empty()) return false;
    if (full_Str.back() != '/') full_Str += "/";
    full_Str += name_Str;

    if (c.bOpen != 0) return file_exists(full_Str);

    const std::string ext_Str = tavix_save_extension_Str(c.filterstr_Str);
    if (!ext_Str.empty()) {
        const int n = static_cast<int>(ext_Str.size());
        const int len = static_cast<int>(full_Str.size());
        const std::string tail_Str = len >= n ? string_substring(full_Str, len - n, n) : std::string();
        if (string_lower(ext_Str) != string_lower(tail_Str)) full_Str += "." + ext_Str;
    }
    if (file_exists(full_Str)) return true;  // neither opened nor changed
    // Created only where nothing exists (no link is followed, nothing is
    // truncated), through no channel (they are all the application's), and
    // removed again: the check leaves the disk as it found it.
    if (!file_create_new(full_Str)) return false;
    file_remove(full_Str);
    return true;
}

}  // namespace

void tavix_split_dir(const std::string& dir_Str, std::string& pre_Str, List<std::string>& bread_Str) {
    std::string rest_Str;
    // A drive is a letter and ":"; "/:x/" is the folder ":x" under the root,
    // and reading it as a drive would lead every later path somewhere else.
    const int first = string_char_code(dir_Str, 0);
    const bool drive = ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'));
    if (drive && string_substring(dir_Str, 1, 1) == ":") {
        pre_Str = string_substring(dir_Str, 0, 2);
        rest_Str = string_substring(dir_Str, 2, -1);
    } else if (string_substring(dir_Str, 1, 1) == "/" || string_substring(dir_Str, 0, 1) == "~") {
        pre_Str = string_substring(dir_Str, 0, 1);
        rest_Str = string_substring(dir_Str, 1, -1);
    } else {
        pre_Str = "";
        rest_Str = string_substring(dir_Str, 1, -1);
    }
    string_split(rest_Str, bread_Str, "/", 1);
}

std::string tavix_save_extension_Str(const std::string& filterstr_Str) {
    // One alternative, "*." and an extension free of wildcards and separators.
    if (filterstr_Str.size() < 3 || filterstr_Str.compare(0, 2, "*.") != 0) return "";
    const std::string ext_Str = filterstr_Str.substr(2);
    for (const char ch : ext_Str) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '*' || ch == '?' || ch == ';' || ch == '/' || ch == '\\' || ch == '|' || u <= ' ') return "";
    }
    return ext_Str;
}

std::string tavix_item_from_name_Str(const std::string& name_Str) {
    std::string item_Str = name_Str;
    for (char& ch : item_Str)
        if (ch == '|') ch = kSeparatorStandIn;
    // A leading blank keeps a name like "SPR_B3" a text.
    if (tavix_caption_is_sprite(item_Str) || tavix_caption_is_colour(item_Str)) item_Str = " " + item_Str;
    return item_Str;
}

std::string Tavix_pickfile_Str(int bOpen, std::string filterstr_Str, int /*Initialise*/) {
    Chooser c;
    c.bOpen = bOpen;
    c.filterstr_Str = filterstr_Str;

    // Held as the system holds it, so that it is entered again on the way out
    // even when no text of ours names it.
    const HeldDir startdir;
    int sw = 0, sh = 0;
    screen_size(sw, sh);
    c.w = min_int(480, sw);
    c.h = min_int(480, sh);
    c.bBreadcrumbs = c.w > 400 && c.h > 400 ? 1 : 0;
    Tavix_pushdialog(0, 0, c.w, c.h, 1);

    build(c);

    bool ok = false;
    std::string full_Str;
    for (;;) {
        Tavix_show(0);

        if (c.bBreadcrumbs != 0) {
            int hit = -1;
            for (int i = 0; i < list_size(c.bread_Str); ++i) {
                if (Tavix_get("bt_br" + string_from_int(i), "CLICKED") != 0) {
                    hit = i;
                    break;
                }
            }
            if (hit >= 0) {
                change_dir(path_Str(c, hit + 1));
                build(c);
                continue;
            }
        }

        if (Tavix_get("ls_dir", "CLICKED") != 0) {
            const int sel = int_from_double(Tavix_get("ls_dir", "SELECT"));
            // Only an entry of the listing leads anywhere.
            if (sel >= 0 && sel < c.num_dir) {
                const std::string& entry_Str = c.files_Str[sel];
                std::string p_Str;
                if (entry_Str == "..") {
                    p_Str = path_Str(c, list_size(c.bread_Str) - 1);
                } else {
                    p_Str = path_Str(c, list_size(c.bread_Str));
                    debug_output("sel: " + string_from_int(sel) + " = " + entry_Str + "\n");
                    p_Str += "/" + entry_Str;
                }
                change_dir(p_Str);
                build(c);
                continue;
            }
        }

        if (Tavix_get("ls_file", "CLICKED") != 0) {
            const int sel = int_from_double(Tavix_get("ls_file", "SELECT"));
            // A click below the last file selects nothing and empties the name.
            const std::string name_Str = sel >= 0 && sel < c.num_file ? c.files_Str[c.num_dir + sel] : std::string();
            Tavix_set("tx_file", "TEXT", name_Str);
        }

        if (Tavix_get("bt_ok", "CLICKED") != 0) {
            ok = check_ok(c, full_Str);
            break;
        }
        if (Tavix_get("bt_cancel", "CLICKED") != 0) break;

        show_frame();
    }

    Tavix_popdialog();
    startdir.enter();
    return ok ? full_Str : std::string();
}

namespace {
const bool registered = tavix_register_service(Tavix_pickfile_Str);
}  // namespace
