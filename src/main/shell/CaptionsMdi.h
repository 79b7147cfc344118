#pragma once
// Run-time captions of the main window and its menu in both languages, used until the
// screen definitions of the screen runtime take their place.
#include <string>
#include <vector>

struct CaptionMdi {
    std::string control;  // "" for the window itself
    int indice = 0;
    std::string texto;
};

std::vector<CaptionMdi> captionsMdi(const std::string& p_strIdioma);
