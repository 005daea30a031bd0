// Widget lookup, property access by name, the dialog stack, hiding and
// automation links.
#pragma once

#include <string>

#include "tavix/model/records.h"

// Finds the widget `name_Str` in the dialog's id-sorted list; with create != 0
// inserts a default widget with that id at its sorted place and appends its
// draw-order entry. Returns its position, or -1.
int tavix_index(TAVIX_DIALOG& tavix_vals, const std::string& name_Str, int create);

std::string Tavix_get_intern_Str(TAVIX_WIDGET& wdg, const std::string& name_Str);
std::string Tavix_get_Str(const std::string& id_Str, const std::string& name_Str);
double Tavix_get(const std::string& id_Str, const std::string& name_Str);
double Tavix_set(const std::string& id_Str, const std::string& name_Str, const std::string& val_Str);

// Dialog stack.
void Tavix_pushdialog(int x, int y, int width, int height, int center_to_screen);
void Tavix_cleardialog();
void Tavix_popdialog();
void Tavix_resizedialog(int x, int y, int width, int height);
void Tavix_centertoscreen();
int Tavix_overlapsdialog(int x, int y, int w, int h);

// Hiding (a frame with its members) and automation links.
void Tavix_hide(const std::string& id_Str, int bHide);
void Tavix_automate(const std::string& idfrom_Str, const std::string& whatfrom_Str, const std::string& idto_Str,
                    const std::string& whatto_Str);
