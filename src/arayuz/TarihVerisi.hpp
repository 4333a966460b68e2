// The history book's books and pages, read from a content file among the resources (Turkish; the catalogue
// translates them when shown).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oyun {

struct TarihVerisi
{
    static constexpr std::string_view KAYNAK = "icerik/tarih_kitabi.json";

    struct Sayfa
    {
        std::string title; // the page's heading
        std::string text;  // its body: lines and paragraphs, an empty line between paragraphs
    };
    struct Kitap
    {
        std::string title;
        std::vector<Sayfa> pages; // at least one
    };
    // In book order: the shared timeline, then the ork, elf, nekromans, iblis and osmanli histories.
    std::vector<Kitap> KITAPLAR;
};

// The books of a file's text: an object whose "kitaplar" lists books {"title", "pages": [{"title", "text"}]}.
// A page without both texts is left out, and so is a book without a title or without a page left, each with
// a console line.
TarihVerisi tarih_verisini_coz(std::string_view metin);
// The shipped books, read once; none when the file cannot be read.
const TarihVerisi& tarih_verisi();

} // namespace oyun
