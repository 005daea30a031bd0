// The tab bar: a row of tabs, one per page. Its TEXT lists the pages,
// separated by "|", each page a caption followed by the ids of the widgets it
// shows, separated by ",". Selecting a page hides the widgets of every page and
// shows those of the selected one (a listed frame with all its members).
#include "platform/platform.h"
#include "platform/text.h"
#include "tavix/frame/frame.h"
#include "tavix/frame/registry.h"
#include "tavix/model/model.h"
#include "tavix/widgets/widgets.h"

namespace {

// One page of the tab text. A page made of commas only has no caption of its own
// and is shown with an empty one.
void split_page(const std::string& page_Str, std::string& caption_Str, List<std::string>& ids_Str) {
    List<std::string> parts;
    const int n = string_split(page_Str, parts, ",", 1);
    caption_Str = n > 0 ? parts[0] : std::string();
    list_reset_size(ids_Str, 0);
    for (int k = 1; k < n; ++k) list_append(ids_Str, parts[k]);
}

std::string page_caption_Str(const std::string& page_Str) {
    std::string caption_Str;
    List<std::string> ids_Str;
    split_page(page_Str, caption_Str, ids_Str);
    return caption_Str;
}

int tab_width(const std::string& caption_Str, int fx) {
    return max_int(gTavixMinControlDimension, tavix_text_width(caption_Str) + fx);
}

bool widget_exists(const std::string& id_Str) { return tavix_index(tavix_top(), id_Str, 0) >= 0; }

}  // namespace

void Tavix_tab(const std::string& id_Str, const std::string& captions_Str, int height) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    if (height == 0) height = fy + 7;
    const std::string id = tavix_creator_id_Str(id_Str);
    Tavix_widget(id, captions_Str, kTavixWholeRow, height);
    Tavix_set(id, "TYPE", "TAB");
    // No page is selected yet: the first handling selects the first one.
    Tavix_set(id, "SELECT", "-1");
}

void tavix_draw_tab(TAVIX_DIALOG& tavix_vals, TAVIX_WIDGET& wdg, int ytop) {
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int H = wdg.height;
    const int W = wdg.width;
    tavix_gradient_rect(tavix_vals.col_bright, tavix_vals.col_bright, 0, ytop, W, H - 1);

    const int isel = wdg.select;
    const int y_text = ytop + H - fy - 2;
    int x = 2, selx = 0, selw = 0;
    List<std::string> pages;
    const int n = string_split(wdg.text_Str, pages, "|", 1);
    for (int i = 0; i < n; ++i) {
        const std::string caption_Str = page_caption_Str(pages[i]);
        const int twidth = tab_width(caption_Str, fx);
        if (i == isel) {
            tavix_gradient_rect(tavix_vals.col_hover_bright, tavix_vals.col_hover_norm, x, ytop + 1, twidth, H);
            selx = x - 1;
            selw = twidth + 2;
        } else {
            tavix_gradient_rect(tavix_vals.col_bright, tavix_vals.col_norm, x + 1, ytop + 4, twidth - 1, H - 4);
            tavix_outline_rect(x, ytop + 3, twidth + 1, H - 2, tavix_vals.col_norm);
        }
        tavix_print(caption_Str, x + fx / 2, y_text, i == isel ? 1 : 0);
        x += twidth;
    }
    // The selected tab's outline goes over its neighbours' edges.
    if (selx > 0) tavix_outline_rect(selx, ytop + 1, selw, H, tavix_vals.col_hover_norm);
    draw_rect(0, ytop + H - 1, W - 1, 1, tavix_vals.col_norm);
}

void tavix_handle_tab(TAVIX_DIALOG& /*tavix_vals*/, TAVIX_WIDGET& wdg, int mx, int my, int b1, int /*b2*/) {
    wdg.clicked = 0;
    int fx = 0, fy = 0;
    font_size(fx, fy);
    const int H = wdg.height;
    const std::string id_Str = wdg.id_Str;

    if (wdg.select == -1) Tavix_selecttab(id_Str, 0);

    // Only a release over the bar picks a tab: a pointer resting over a tab
    // while the first page is selected at start is no click.
    if (b1 == 1 && mx > 0 && mx < wdg.width && my > 0 && my <= H) {
        const int oldsel = wdg.select;
        List<std::string> pages;
        const int n = string_split(wdg.text_Str, pages, "|", 1);
        int x = 0;
        for (int i = 0; i < n; ++i) {
            const int twidth = tab_width(page_caption_Str(pages[i]), fx);
            if (boxes_overlap(mx, my, 1, 1, x, 1, twidth, H)) {
                if (i != oldsel) {
                    wdg.select = i;
                    wdg.clicked = 1;
                    Tavix_selecttab(id_Str, i);
                }
                break;
            }
            x += twidth;
        }
    }
}

void Tavix_selecttab(const std::string& id_Str, int isel) {
    // A bar that does not exist is reported by the lookup and left alone, so no
    // empty widget is made in its name.
    if (list_size(tavix_stack) == 0 || !widget_exists(id_Str)) {
        Tavix_get(id_Str, "SELECT");
        return;
    }
    const int oldselect = int_from_double(Tavix_get(id_Str, "SELECT"));
    Tavix_set(id_Str, "SELECT", string_from_int(isel));

    List<std::string> pages;
    const int n = string_split(Tavix_get_Str(id_Str, "TEXT"), pages, "|", 1);
    for (int iHide = 0; iHide <= 1; ++iHide) {
        for (int i = 0; i < n; ++i) {
            std::string caption_Str;
            List<std::string> ids_Str;
            split_page(pages[i], caption_Str, ids_Str);
            for (int k = 0; k < list_size(ids_Str); ++k) {
                const std::string& wid_Str = ids_Str[k];
                // Hiding an id that names no widget would create an empty one,
                // which the frame loop cannot handle: such ids are skipped always.
                if (!widget_exists(wid_Str)) {
                    if (oldselect == -1) debug_output("Invalid widget in Tab: " + wid_Str + " - could crash!\n");
                    continue;
                }
                if (iHide == 0)
                    Tavix_hide(wid_Str, 1);
                else if (i == isel)
                    Tavix_hide(wid_Str, 0);
            }
        }
    }
}

namespace {
void example(const std::string& id_Str) { Tavix_tab(id_Str, "One|Two", 0); }
const bool registered = tavix_register_kind("TAB", tavix_draw_tab, tavix_handle_tab, example);
}  // namespace
