// The language service: catalogue loading, lookup tables, translation, language switch and control placement.
#include "yerellestirme/DilDestegi.hpp"

#include "motor/button.hpp"
#include "motor/console.hpp"
#include "motor/control.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/label.hpp"
#include "motor/line_edit.hpp"
#include "motor/paths.hpp"
#include "motor/rich_text.hpp"
#include "motor/scene_tree.hpp"
#include "motor/text.hpp"
#include "motor/text_measurer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace oyun {

namespace {

// Loads the catalogue once, then translates by lookup in two steps: Turkish text to entry key, and
// key to the text of the active language. Texts already filled with values are matched against
// patterns built from the catalogue's Turkish texts. dil_sec sets the active language, prepares
// the fonts and emits dil_degisti, which _ready triggers for the first time. While the service is
// in the tree, a node_added hook sets the direction of newly added controls, and konumla and
// kontrol_ekle keep their design positions.
constexpr std::string_view SABIT_KONUM = "dil_sabit_konum";
// The trailing blank is part of both prefixes: they are compared with the start of a line and also
// looked up in the catalogue exactly as written.
constexpr std::string_view KAYITLI_ONEKI = "Zaten kayıtlısın: ";
constexpr std::string_view BOT_TARZ_ONEKI = "İyiyim :) Askerlerimi hazırlıyorum. Benim tarzım: ";

// The pieces are views into `metin`, which must outlive them. An empty text gives one empty line
// and "a\n" gives "a" and "", so joining with line breaks restores the input.
std::vector<std::string_view> satirlara_bol(std::string_view metin)
{
    std::vector<std::string_view> satirlar;
    std::size_t bas = 0;
    while (true) {
        const std::size_t son = metin.find('\n', bas);
        if (son == std::string_view::npos) {
            satirlar.push_back(metin.substr(bas));
            return satirlar;
        }
        satirlar.push_back(metin.substr(bas, son - bas));
        bas = son + 1;
    }
}

} // namespace

// The index is shared by DILLER, ceviri_tablolari_ and etkin_sira_. Callers must handle -1 before
// using it as a subscript.
int dil_sirasi(std::string_view kod)
{
    for (std::size_t i = 0; i < DILLER.size(); ++i)
        if (DILLER[i].kod == kod)
            return static_cast<int>(i);
    return -1;
}

std::string_view dil_adi(std::string_view kod)
{
    const int i = dil_sirasi(kod);
    return i < 0 ? DILLER[0].ad : DILLER[static_cast<std::size_t>(i)].ad;
}

std::string cihaz_dil_kodu()
{
    // The precedence POSIX gives for the language of messages.
    for (const char* ad : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* deger = std::getenv(ad);
        if (!deger || !*deger)
            continue;
        // "tr_TR.UTF-8" becomes "tr" and "C" becomes "c". The first variable that is not empty
        // decides, even if the game lacks its language. The cast to unsigned char is needed
        // because tolower is undefined for negative values other than EOF.
        std::string kod;
        for (const char* c = deger; *c && *c != '_' && *c != '.' && *c != '@' && *c != '-'; ++c)
            kod.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
        return kod;
    }
    return {};
}

DilDestegi::DilDestegi(std::string katalog_dosyasi) : Node(std::string(DUGUM_ADI))
{
    if (katalog_dosyasi.empty())
        katalog_dosyasi = motor::resource_path(KATALOG_KAYNAGI);
    // The patterns are built from katalog_, so loading must come first. The language is not chosen
    // here but in _ready.
    _katalogu_yukle(katalog_dosyasi);
    _bicimli_metinleri_kur();
    _yazi_tiplerini_yukle();
}

DilDestegi::~DilDestegi()
{
    mark_dead();
    // The slot made in _enter_tree captures this, so the connection must not outlive the object.
    dugum_baglantisi_.disconnect();
}

void DilDestegi::_katalogu_yukle(const std::string& dosya)
{
    const auto icerik = motor::fs::read_file(dosya);
    // Each failure in this method returns with the tables still empty. Lookups then find nothing
    // and cevir hands back its Turkish argument, so the game runs on without a catalogue.
    if (!icerik) {
        motor::console_error("Metin kataloğu bulunamadı: " + dosya + "; metinler Türkçe gösterilecek.");
        return;
    }
    std::string hata;
    const auto belge = motor::json::parse(*icerik, &hata);
    if (!belge) {
        motor::console_error("Metin kataloğu okunamadı: " + dosya + ": " + hata +
                             "; metinler Türkçe gösterilecek.");
        return;
    }
    if (!belge->is_dictionary()) {
        motor::console_error("Metin kataloğu bir JSON nesnesi değil: " + dosya +
                             "; metinler Türkçe gösterilecek.");
        return;
    }
    // The dictionary is kept as well as the tables made from it, because _bicimli_metinleri_kur
    // walks it afterwards.
    katalog_ = belge->as_dictionary();
    for (const auto& [anahtar, girdi] : katalog_)
        _girdiyi_ekle(anahtar.as_string_view(), girdi);
}

void DilDestegi::_girdiyi_ekle(std::string_view anahtar, const motor::Variant& girdi)
{
    const std::string ad(anahtar);
    if (!girdi.is_dictionary()) {
        motor::console_error("Metin kataloğunda \"" + ad + "\" girdisi bir nesne değil; atlandı.");
        return;
    }
    const motor::Dictionary uyeler = girdi.as_dictionary();
    const motor::Variant* tr = uyeler.find("tr");
    // The Turkish text is what callers look up, so an entry without it cannot be reached by source
    // and is dropped whole. A faulty text in one language costs just that language.
    if (!tr || !tr->is_string()) {
        motor::console_error("Metin kataloğunda \"" + ad + "\" girdisinin \"tr\" metni yok; atlandı.");
        return;
    }
    // A later entry with the same Turkish text takes the mapping over; context entries never do.
    if (!anahtar.starts_with(BAGLAM_ONEKI))
        kaynak_anahtarlari_.insert_or_assign(tr->as_string(), ad);
    for (std::size_t i = 0; i < DILLER.size(); ++i) {
        const motor::Variant* metin = uyeler.find(DILLER[i].kod);
        // A missing language is no error: _anahtar_metni falls back to the Turkish table.
        if (!metin)
            continue;
        if (!metin->is_string()) {
            motor::console_error("Metin kataloğunda \"" + ad + "\" girdisinin \"" +
                                 std::string(DILLER[i].kod) + "\" üyesi metin değil; atlandı.");
            continue;
        }
        ceviri_tablolari_[i].insert_or_assign(ad, metin->as_string());
    }
}

void DilDestegi::_bicimli_metinleri_kur()
{
    for (const auto& [anahtar, girdi] : katalog_) {
        // Context entries are reached by key through baglamli_cevir, so a pattern must not pick
        // one by its text alone.
        if (anahtar.as_string_view().starts_with(BAGLAM_ONEKI))
            continue;
        const motor::Variant tr = girdi.as_dictionary().get("tr");
        if (!tr.is_string())
            continue;
        // Texts without placeholders, or with too little fixed text, yield no rule. The order of
        // insertion matters, since bicimli_cevir stops at the first rule that matches.
        if (auto kural = BicimKurali::olustur(tr.as_string_view()))
            bicimli_metinler_.push_back({std::move(*kural), anahtar.as_string()});
    }
}

const std::string* DilDestegi::_anahtar_metni(std::string_view anahtar) const
{
    // etkin_sira_ is used as a subscript unchecked, so dil_sec has to replace unknown codes before
    // storing it. The returned pointer refers into the table and is good while that entry stays
    // unchanged.
    const auto& tablo = ceviri_tablolari_[static_cast<std::size_t>(etkin_sira_)];
    if (auto it = tablo.find(anahtar); it != tablo.end())
        return &it->second;
    const auto& turkce = ceviri_tablolari_[0];
    if (auto it = turkce.find(anahtar); it != turkce.end())
        return &it->second;
    return nullptr;
}

std::string DilDestegi::cevir(std::string_view kaynak) const
{
    std::string sonuc;
    const auto it = kaynak_anahtarlari_.find(kaynak);
    const std::string* metin = it == kaynak_anahtarlari_.end() ? nullptr : _anahtar_metni(it->second);
    sonuc = metin ? *metin : std::string(kaynak);
    // Runs on untranslated text too, since a ratio in a text the catalogue does not know would
    // also be reordered in Arabic.
    if (etkin_dil_ == "ar")
        return oranlari_yalit(sonuc);
    return sonuc;
}

std::string DilDestegi::baglamli_cevir(std::string_view anahtar, std::string_view kaynak) const
{
    const auto& turkce = ceviri_tablolari_[0];
    const auto it = turkce.find(anahtar);
    // The context entry counts only if its key has the prefix and its Turkish text equals
    // `kaynak`. If the caller's wording and the catalogue differ, the ordinary translation is used
    // instead of one made for another text.
    if (!anahtar.starts_with(BAGLAM_ONEKI) || it == turkce.end() || it->second != kaynak)
        return cevir(kaynak);
    const std::string* metin = _anahtar_metni(anahtar);
    std::string sonuc = metin ? *metin : std::string(kaynak);
    if (etkin_dil_ == "ar")
        return oranlari_yalit(sonuc);
    return sonuc;
}

std::string DilDestegi::bicimli_cevir(std::string_view metin) const
{
    // An exact source text goes the direct way before any pattern is tried, which also covers
    // texts whose placeholders are still unfilled.
    if (etkin_sira_ == 0 || kaynak_anahtarlari_.contains(metin))
        return cevir(metin);
    std::vector<std::string> degerler;
    for (const auto& b : bicimli_metinler_) {
        // With a source "Kalan asker: %d" translated as "Soldiers left: %d", the text "Kalan
        // asker: 25" yields {"25"} and comes out as "Soldiers left: 25".
        if (!b.kural.eslestir(metin, degerler))
            continue;
        const std::string* ceviri = _anahtar_metni(b.anahtar);
        return ceviri ? degerleri_yerlestir(*ceviri, degerler) : std::string(metin);
    }
    // Coming back unchanged is the sign of "no translation" that sistem_metni_cevir tests for.
    return std::string(metin);
}

std::string DilDestegi::sistem_metni_cevir(std::string_view mesaj) const
{
    std::string butun = bicimli_cevir(mesaj);
    // The whole message is tried first because a catalogue text may itself span several lines;
    // splitting at once would miss it.
    if (butun != mesaj || etkin_sira_ == 0)
        return butun;

    std::string sonuc;
    bool ilk = true;
    for (std::string_view satir : satirlara_bol(mesaj)) {
        std::string ceviri = bicimli_cevir(satir);
        if (ceviri == satir) {
            // Some patterns were made from texts that end in a line break.
            const std::string kirik = std::string(satir) + "\n";
            std::string kirik_ceviri = bicimli_cevir(kirik);
            if (kirik_ceviri != kirik) {
                // The break was added just for the lookup, and the join below puts one between
                // lines again; keeping it would double it.
                if (kirik_ceviri.ends_with('\n'))
                    kirik_ceviri.pop_back();
                ceviri = std::move(kirik_ceviri);
            }
        }
        if (ceviri == satir) {
            // A last resort for lines whose variable part no pattern caught. After the first
            // prefix the rest is copied as it is, after the second the rest is translated as a
            // text of its own.
            if (satir.starts_with(KAYITLI_ONEKI))
                ceviri = cevir(KAYITLI_ONEKI) + std::string(satir.substr(KAYITLI_ONEKI.size()));
            else if (satir.starts_with(BOT_TARZ_ONEKI))
                ceviri = cevir(BOT_TARZ_ONEKI) + cevir(satir.substr(BOT_TARZ_ONEKI.size()));
        }
        if (!ilk)
            sonuc.push_back('\n');
        sonuc += ceviri;
        ilk = false;
    }
    return sonuc;
}

std::string DilDestegi::dil_sec(std::string_view secim)
{
    // Accepts a display name or a code. A name from DILLER is turned into its code first; then
    // "zh" or "zh_TW" becomes "zh_CN", "Deutsch" becomes "en", and an unknown value such as "xx"
    // becomes "tr".
    std::string kod(secim);
    for (const auto& d : DILLER)
        if (d.ad == secim)
            kod = d.kod;
    if (kod.starts_with("zh"))
        kod = "zh_CN";
    else if (kod == "Deutsch")
        kod = "en";
    else if (dil_sirasi(kod) < 0)
        kod = "tr";

    // The code and its index describe the same language and must change together: cevir tests the
    // one and _anahtar_metni uses the other.
    etkin_dil_ = kod;
    etkin_sira_ = dil_sirasi(kod);
    // Layout stays left to right for every language: nothing in the engine mirrors controls, and the node
    // hook pins each control's own direction.
    _dil_yazi_tipini_kur();
    // Emitted last, so that listeners which translate or measure text in their handlers already
    // get the new language and font metrics.
    dil_degisti.emit();
    return std::string(dil_adi(etkin_dil_));
}

void sabit_konumla(motor::Node* dugum, motor::Vec2 konum)
{
    auto* oge = dynamic_cast<motor::CanvasItem*>(dugum);
    if (!oge)
        return;
    oge->set_position(konum);
    // The position is also stored as metadata, which kontrol_ekle reads back. A control placed
    // before it is added thus keeps that position even if its current one has changed. Other
    // canvas items are just moved, and null or other nodes are ignored.
    if (dynamic_cast<motor::Control*>(dugum))
        dugum->set_meta(std::string(SABIT_KONUM), motor::Array{konum.x, konum.y});
}

void DilDestegi::konumla(motor::Node* dugum, motor::Vec2 konum) const
{
    sabit_konumla(dugum, konum);
}

motor::Node* DilDestegi::kontrol_ekle(motor::Node* ebeveyn, std::unique_ptr<motor::Node> cocuk) const
{
    if (!ebeveyn || !cocuk)
        return nullptr;
    // The raw pointer is taken before ownership moves to the parent; `cocuk` is empty after
    // add_child.
    auto* kontrol = dynamic_cast<motor::Control*>(cocuk.get());
    if (!kontrol)
        return ebeveyn->add_child(std::move(cocuk));

    motor::Vec2 konum = kontrol->position();
    const motor::Array sabit = kontrol->get_meta(std::string(SABIT_KONUM), motor::Variant()).as_array();
    // The stored position wins over the current one, but only if it is a pair of numbers. A
    // control that never went through sabit_konumla keeps the position it has now.
    if (sabit.size() == 2 && sabit[0].is_number() && sabit[1].is_number())
        konum = {sabit[0].as_float(), sabit[1].as_float()};
    // Read before add_child, because afterwards the parent's layout may already have changed it.
    const motor::Vec2 boyut = kontrol->size();
    if (!ebeveyn->add_child(std::move(cocuk)))
        return nullptr;
    // Whatever the parent's own layout did on adding, the control keeps its design rectangle and is laid out
    // left to right (the node hook would only see it once the parent joins the tree).
    kontrol->set_layout_direction(motor::LayoutDirection::LTR);
    kontrol->set_size(boyut);
    kontrol->set_position(konum);
    return kontrol;
}

int DilDestegi::sigdirma_tabani(int taban_boyut)
{
    // A base of 30 gives 19 (19.5 rounded down). A base of 10 gives 12, above the base itself, so
    // the loop in metni_sigdir does not run and the size stays 10.
    return std::max(12, static_cast<int>(std::floor(0.65 * taban_boyut)));
}

void DilDestegi::metni_sigdir(motor::Control* kontrol, int taban_boyut, double genislik) const
{
    // Screens are laid out for Turkish texts, so only translations are shrunk.
    if (!kontrol || genislik <= 0.0 || etkin_sira_ == 0)
        return;
    std::string_view metin;
    motor::TextDirection yon = motor::TextDirection::Auto;
    auto* etiket = dynamic_cast<motor::Label*>(kontrol);
    auto* buton = dynamic_cast<motor::Button*>(kontrol);
    if (etiket) {
        metin = etiket->text();
        // The control's own direction goes into the measurement, so that the width is taken for
        // the text as it is set there.
        yon = etiket->text_direction();
    } else if (buton) {
        metin = buton->text();
        yon = buton->look().direction;
    } else {
        return;
    }

    const motor::TextMeasurer& olcer = motor::text_measurer();
    const std::vector<std::string> satirlar = motor::split_lines(metin);
    const int taban = sigdirma_tabani(taban_boyut);
    // Starts from the given base, not from the control's current size, so repeated calls do not
    // shrink the text further and a shorter translation can grow back.
    int boyut = taban_boyut;
    // The floor wins over the width: with a base of 30, if 20 is still too wide the size becomes
    // 19 unmeasured, and the text may overflow.
    while (boyut > taban) {
        double en_genis = 0.0;
        for (const auto& satir : satirlar)
            en_genis = std::max(en_genis, olcer.measure(satir, boyut, yon).x);
        if (en_genis <= genislik)
            break;
        --boyut;
    }
    if (etiket)
        etiket->set_font_size(boyut);
    else
        buton->set_font_size(boyut);
}

void DilDestegi::_yazi_tiplerini_yukle()
{
    motor::FontLibrary& kutuphane = motor::TextEngine::shared().fonts();
    // The library names every file it cannot load; the game then shows what the loaded faces cover.
    kutuphane.ensure_loaded();
    // A face that is not loaded is reported but stops nothing; the service goes on with the
    // others.
    for (motor::FontFace yuz : {motor::FontFace::Latin, motor::FontFace::Arabic, motor::FontFace::Chinese})
        if (!kutuphane.is_loaded(yuz))
            motor::console_error(std::string("Dil yazı tipi yüklenemedi: ") +
                                 motor::FontLibrary::file_name(yuz));
}

void DilDestegi::_dil_yazi_tipini_kur()
{
    // The language font: the default font first, then the Arabic and the Chinese fonts, whose lines take the
    // default font's height. Fonts are shared by every control, so this stands for a theme on each of them.
    motor::FontLibrary& kutuphane = motor::TextEngine::shared().fonts();
    kutuphane.set_preferred(std::nullopt);
    // The metrics are set per face and size, so the range has to cover the sizes in use. Size 20
    // gets {19, 6}. Nothing here depends on the chosen language.
    for (motor::FontFace yuz : {motor::FontFace::Arabic, motor::FontFace::Chinese})
        for (int boyut = SATIR_OLCUSU_EN_KUCUK; boyut <= SATIR_OLCUSU_EN_BUYUK; ++boyut)
            kutuphane.set_line_metrics(yuz, boyut, {0.95 * boyut, 0.3 * boyut});
    motor::TextEngine::shared().clear();
}

void DilDestegi::_enter_tree()
{
    // Nodes that joined the tree before this connection do not pass through the hook.
    dugum_baglantisi_ = tree()->node_added.connect(this, [this](motor::Node* n) { _node_eklendi(n); });
}

void DilDestegi::_exit_tree()
{
    // Pairs with _enter_tree: without it, leaving and entering again would lose the handle of a
    // connection still in place.
    dugum_baglantisi_.disconnect();
}

void DilDestegi::_node_eklendi(motor::Node* dugum)
{
    auto* kontrol = dynamic_cast<motor::Control*>(dugum);
    if (!kontrol)
        return;
    kontrol->set_layout_direction(motor::LayoutDirection::LTR);
    // Text direction comes from each text's own characters. The engine has no automatic translation to switch
    // off: texts are translated only by explicit calls.
    auto otomatik = [](auto* k) {
        // Works on a copy that is written back by set_look, and a control already on Auto is left
        // alone. The lambda is generic so that one body serves the four control types below.
        motor::TextLook gorunum = k->look();
        if (gorunum.direction == motor::TextDirection::Auto)
            return;
        gorunum.direction = motor::TextDirection::Auto;
        k->set_look(gorunum);
    };
    if (auto* k = dynamic_cast<motor::Label*>(kontrol))
        otomatik(k);
    else if (auto* b = dynamic_cast<motor::Button*>(kontrol))
        otomatik(b);
    else if (auto* r = dynamic_cast<motor::RichTextLabel*>(kontrol))
        otomatik(r);
    else if (auto* e = dynamic_cast<motor::LineEdit*>(kontrol))
        otomatik(e);
}

void DilDestegi::_ready()
{
    // Language and fonts are set up here, not in the constructor, so a listener connected before
    // this point also receives the first dil_degisti.
    dil_sec(_baslangic_dili());
}

std::string DilDestegi::_baslangic_dili() const
{
    const std::string yol = motor::user_path(PROFIL_DOSYASI);
    if (const auto icerik = motor::fs::read_file(yol)) {
        const auto profil = motor::json::parse(*icerik);
        // A missing or unreadable profile, or one without this entry, gives an empty string and
        // leads on to the device language. A stored value is returned unchecked, since dil_sec
        // sorts out names and unknown codes.
        const std::string dil =
            profil ? profil->as_dictionary().get_string("profil_secili_dil") : std::string();
        if (!dil.empty())
            return dil;
    }
    const std::string cihaz = cihaz_dil_kodu();
    // A device set to "de" gets "en" here, whereas an unknown value stored in the profile ends up
    // as "tr" in dil_sec. The bare "zh" is completed to "zh_CN" there.
    if (cihaz == "tr" || cihaz == "ar" || cihaz == "zh")
        return cihaz;
    return "en";
}

} // namespace oyun
