// SeferMenuleri's story screens: the story folder, a story's chapter page, the quick-complete button and
// screen.
#include "arayuz/SeferMenuleri.hpp"
#include "arayuz/dogrudan_katman.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

namespace {

// Builds the story folder, a story's chapter page and the quick-complete screen on the layer held
// in Zarvenik's bolum_secim_katmani. The folder leads to a chapter page, which hands the chosen
// level or boss to the game object; quick-complete replays a won level and then opens itself
// again. Locks, rewards and remaining rights are read from the game object at each opening, so a
// screen shows the state of that moment. The callbacks capture the Zarvenik pointer and copies of
// their arguments, because they run long after the opening method has returned.
constexpr int HIKAYE_SAYISI = 5;
// Story n covers levels (n - 1) * 10 + 1 to n * 10, so story 3 is levels 21 to 30. The boss
// thresholds below and the grid of two rows of five are written out for ten levels and must change
// with this number.
constexpr int HIKAYE_BOLUM_SAYISI = 10;
constexpr const char* KILIT = " 🔒";

const motor::Color KILITLI_RENK{0.55f, 0.55f, 0.55f, 1.0f};
const motor::Color ALTIN_RENK{1.0f, 0.82f, 0.42f, 1.0f};
const motor::Color SONUC_RENGI{0.72f, 1.0f, 0.62f, 1.0f};
const motor::Color BASLIK_RENGI{0.98f, 0.9f, 0.74f, 1.0f};
const motor::Color METIN_RENGI{0.9f, 0.86f, 0.8f, 1.0f};
const motor::Color TARIH_KARTI_RENGI{0.09f, 0.07f, 0.055f, 1.0f};
const motor::Color TARIH_KARTI_KENARI{0.5f, 0.38f, 0.2f, 1.0f};

// The chapter boss of each story: its button, the completed level that opens it and its pick.
struct HikayeBossu
{
    std::string_view yazi;
    // Compared with the highest completed level, not the highest open one: for the first boss,
    // level 10 must be won, not just reached.
    int esik;
    // A pointer to a Zarvenik method, so that one piece of button code serves all five bosses.
    void (Zarvenik::*sec)();
};

// Indexed by story number minus 1, so the order of the rows is the order of the stories. Each
// threshold is the last level of its story, as 2 * 10 = 20 for the second.
const std::array<HikayeBossu, HIKAYE_SAYISI> HIKAYE_BOSSLARI = {{
    {"BOSS 1: KIZILKAN AZAP", 10, &Zarvenik::_boss_bolumu_secildi},
    {"BOSS 2: KIZILKAN OKÇU", 20, &Zarvenik::_kizilkan_okcu_bossu_secildi},
    {"BOSS 3: KIZILKAN AKINCI", 30, &Zarvenik::_kizilkan_akinci_bossu_secildi},
    {"BOSS 4: KIZILKAN TOKATÇI", 40, &Zarvenik::_kizilkan_tokatci_bossu_secildi},
    {"BOSS 5: KIZILKAN ATLI OKÇU", 50, &Zarvenik::_kizilkan_atli_okcu_bossu_secildi},
}};

// One excerpt of the world's history per story, and the history book it continues in (0 is the shared
// timeline, 1 to 4 the ork, elf, nekromans and iblis books, 5 the osmanli book).
struct TarihParcasi
{
    std::string_view baslik;
    std::string_view metin;
    int kitap_no;
};

// Indexed like the bosses, by story number minus 1. The book is written in each row because it
// does not follow that index: story 1 continues in book 5, story 2 in book 1.
constexpr std::array<TarihParcasi, HIKAYE_SAYISI> TARIH_PARCALARI = {{
    {"412 • KIZIL SANCAK YÜKSELİYOR",
     "Sınır garnizonlarından Kızılkan adında bir komutan çıktı. Azaplarını ve okçularını kızıl bir sancağın "
     "altında topladı ve dört halkın topraklarına yürüdü. O kış dünya, ilk kez dört kapıdan birden "
     "kuşatıldı.",
     5},
    {"415 • DEMİR GEÇİTLERİN ÖFKESİ",
     "Orklar dağ geçitlerindeki kalelerini taş taş yeniden ördü. Ucuz ama inatçı milisleri her saldırıya "
     "karşılık "
     "verdi; kapıya dayanan düşman duvarların kendisinden darbe yedi. Akıncılar ilk yenilgilerini bu "
     "geçitlerde "
     "tattı.",
     1},
    {"419 • YAPRAKLARIN SESSİZ SAVAŞI",
     "Elfler ormanın derinliklerine çekilmedi, okçularını ağaçların tepesine dizdi. Eski bir aura yorgun "
     "savaşçıların yaralarını kapattı. Kızılkan'ın tokatçıları gölgelerin arasında yollarını kaybetti.",
     2},
    {"423 • KEMİKLERİN YEMİNİ",
     "Nekromanslar düşen her askerin kemiklerini yeniden ayağa kaldırdı. Ölüm onların ordusunu küçültmedi, "
     "büyüttü. Ruh emiciler düşmanın canını çekip kendi saflarına kattıkça Kızılkan'ın ordusu ilk kez geri "
     "çekildi.",
     3},
    {"426–430 • KÜLDEN KAPILAR",
     "İblisler yer altındaki kor kapılarını açtı ve kül yağmuru ovaları kapladı. Günah taşıyıcıları her "
     "ölümden "
     "güç aldı. Kızılkan son atlı okçularıyla bu kapıların önünde durdu; beş halkın kaderi o savaşta "
     "belirlenecekti.",
     4},
}};

// The name of a quick-complete mode at the head of its screen.
std::string hizli_tamamla_mod_adi(const std::string& tur, const std::string& irk)
{
    // The mode keys compared here are the same strings that the back button of the quick-complete
    // screen tests.
    if (tur == "hikaye")
        return Dil::cevir("HİKÂYE");
    if (tur == "devriye")
        return Dil::cevir("OSMANLI DEVRİYESİ");
    // The people's name is looked up by its key and put before the translated suffix. A key that
    // is not in the table leaves the name empty, so just the suffix is returned.
    if (tur == "asi") {
        std::string ad;
        for (const AnahtarAdi& satir : ASI_IRK_ADLARI)
            if (satir.anahtar == irk)
                ad = satir.ad;
        return ad + Dil::cevir(" ASİ KOMUTANLAR");
    }
    // An unknown mode gives an empty name, and the screen's description then starts at its
    // separator.
    return {};
}

} // namespace

// The layer is set up first, because everything that follows is added to it. A locked story stays
// visible but greyed and disabled, so the player can see what is still to come.
void SeferMenuleri::_hikaye_klasoru_ekrani_ac()
{
    motor::ColorRect* katman = dogrudan_katman_kur(oyun, "HIKAYE_KLASORU_KATMANI", YARI_SAYDAM_KATMAN_RENGI);
    Zarvenik* sahne = &oyun;

    dogrudan_yazi_ekle(katman, "HIKAYE_BASLIGI", Dil::cevir("HİKAYE"), {300.0, 48.0}, {1000.0, 60.0}, 42,
                       true, BASLIK_RENGI);
    dogrudan_buton_ekle(katman, "GERI_BUTONU", Dil::cevir("GERİ"), {40.0, 40.0}, {200.0, 64.0}, 22,
                        [sahne] { sahne->_bolum_secim_ekrani_olustur(); });

    // Stories 1 and 2 above, 3 and 4 below, 5 centred under them.
    constexpr motor::Vec2 HIKAYE_BUTONU_BOYUTU{440.0, 110.0};
    // Indexed by story number minus 1, hence the subtraction in the loop, which counts from 1.
    constexpr std::array<motor::Vec2, HIKAYE_SAYISI> YERLER = {{
        {340.0, 160.0},
        {820.0, 160.0},
        {340.0, 300.0},
        {820.0, 300.0},
        {580.0, 440.0},
    }};
    for (int i = 1; i <= HIKAYE_SAYISI; ++i) {
        // A story opens with its first level. With 10 as the highest open level, story 2 needs (2
        // - 1) * 10 + 1 = 11 and stays locked; at 11 it opens.
        const bool acik = (i - 1) * HIKAYE_BOLUM_SAYISI + 1 <= oyun.en_yuksek_acik_bolum;
        std::string metin = Dil::cevir("HİKAYE ") + std::to_string(i);
        if (!acik)
            metin += KILIT;
        // The loop number is captured by value, so each button keeps its own story. The last
        // argument disables a locked story, and dogrudan_buton_ekle then connects no callback.
        motor::Button* buton = dogrudan_buton_ekle(
            katman, "HIKAYE_" + std::to_string(i), metin, YERLER[static_cast<std::size_t>(i - 1)],
            HIKAYE_BUTONU_BOYUTU, 24, [sahne, i] { sahne->_hikaye_bolum_ekrani_ac(i); }, !acik);
        if (!acik)
            buton->set_modulate(KILITLI_RENK);
    }

    // Stories have no people to choose, so irk is passed empty.
    oyun._hizli_tamamla_butonu_ekle("hikaye", "", {440.0, 600.0}, {720.0, 72.0});

    // Opens at book 0, the shared timeline, while the chapter pages open the book of their own
    // excerpt. The book is laid over this layer and does not replace it.
    dogrudan_buton_ekle(katman, "TARIH_KITABI_BUTONU", Dil::cevir("TARİH KİTABI  •  Beş halk, bir dünya"),
                        {440.0, 700.0}, {720.0, 84.0}, 26, [sahne] { sahne->_tarih_kitabi_sayfasi_ekle(0); });
}

// The level buttons are computed from hikaye_no, while the boss and the excerpt come from tables
// of five. A number outside 1 to 5 gets no boss button and the nearest excerpt.
void SeferMenuleri::_hikaye_bolum_ekrani_ac(int hikaye_no)
{
    motor::ColorRect* katman = dogrudan_katman_kur(oyun, "HIKAYE_BOLUM_KATMANI", KOYU_KATMAN_RENGI);
    Zarvenik* sahne = &oyun;

    dogrudan_yazi_ekle(katman, "HIKAYE_BASLIGI", Dil::cevir("HİKAYE ") + std::to_string(hikaye_no),
                       {300.0, 40.0}, {1000.0, 60.0}, 42, true, BASLIK_RENGI);
    dogrudan_buton_ekle(katman, "GERI_BUTONU", Dil::cevir("GERİ"), {40.0, 40.0}, {200.0, 64.0}, 22,
                        [sahne] { sahne->_hikaye_klasoru_ekrani_ac(); });

    // Ten levels in two rows of five.
    constexpr motor::Vec2 BOLUM_BUTONU_BOYUTU{240.0, 100.0};
    constexpr double ARALIK = 24.0;
    // Centres a row of five: the buttons and gaps take 5 * 240 + 4 * 24 = 1296, and half of what
    // the canvas has left becomes the left margin.
    constexpr double SOL = (motor::CANVAS_WIDTH - 5 * BOLUM_BUTONU_BOYUTU.x - 4 * ARALIK) / 2.0;
    // For story 3 this is 2 * 10 + 1 = 21, and the loop runs on to 30.
    const int ilk = (hikaye_no - 1) * HIKAYE_BOLUM_SAYISI + 1;
    // Asked once before the loop, since the right belongs to the story mode and not to a single
    // level.
    const bool hak_var = oyun._gunluk_zafer_hakki_var_mi("hikaye");
    for (int k = 0; k < HIKAYE_BOLUM_SAYISI; ++k) {
        const int bolum = ilk + k;
        const bool acik = bolum <= oyun.en_yuksek_acik_bolum;
        const std::string no = std::to_string(bolum);
        std::string metin = Dil::cevir("BÖLÜM ") + no;
        // The first reward is shown regardless of the daily right and is ten higher than a repeat.
        // Level 12 shows +22 until its first reward has been taken, then +12 while a daily right
        // is left, and after that the notice that repeats pay no more today.
        if (!oyun.hikaye_ilk_odulu_alinan_bolumler.has(bolum))
            metin += "\n+" + std::to_string(bolum + 10) + Dil::cevir(" PARÇA (İLK)");
        else if (hak_var)
            metin += "\n+" + no + Dil::cevir(" PARÇA");
        else
            metin += Dil::cevir("\nTEKRAR ÖDÜLÜ DOLDU");
        // Added after the reward, so the lock stands at the end of the caption's second line.
        if (!acik)
            metin += KILIT;
        // The remainder gives the column and the whole-number division the row. For k = 7 that is
        // column 2 and row 1: x is SOL + 2 * 264 and y is 140 + 124 = 264. The row step of 124 is
        // the button height of 100 plus a gap of 24.
        const motor::Vec2 konum{SOL + (k % 5) * (BOLUM_BUTONU_BOYUTU.x + ARALIK), 140.0 + (k / 5) * 124.0};
        // An open level stays open whatever today's rights: the loader decides what the battle pays.
        motor::Button* buton = dogrudan_buton_ekle(
            katman, "BOLUM_" + no, metin, konum, BOLUM_BUTONU_BOYUTU, 22,
            [sahne, bolum] { sahne->_bolum_secildi(bolum); }, !acik);
        if (!acik)
            buton->set_modulate(KILITLI_RENK);
    }

    // Guards the table index, which would otherwise run outside the array.
    if (hikaye_no >= 1 && hikaye_no <= HIKAYE_SAYISI) {
        const HikayeBossu& boss = HIKAYE_BOSSLARI[static_cast<std::size_t>(hikaye_no - 1)];
        // Winning the story's last level opens the boss; for story 2 that means a highest
        // completed level of at least 20.
        const bool acik = oyun.en_yuksek_tamamlanan_bolum >= boss.esik;
        std::string metin = Dil::cevir(boss.yazi);
        if (!acik)
            metin += KILIT;
        // Copied out of the table row so that the callback captures the method pointer by value;
        // it is called on the game object with the member-pointer syntax below.
        const auto sec = boss.sec;
        dogrudan_buton_ekle(
            katman, "HIKAYE_BOSS_BUTONU", metin, {500.0, 392.0}, {600.0, 72.0}, 24,
            [sahne, sec] { (sahne->*sec)(); }, !acik);
    }

    // The excerpt on a framed card, like a page torn from the history book.
    auto kart = std::make_unique<motor::Panel>("TARIH_KARTI");
    // The card is decoration: it takes the frame colours here and ignores the mouse further down,
    // so it never takes a press meant for something else.
    motor::StyleBox stil = motor::StyleBox::flat(TARIH_KARTI_RENGI, 12.0);
    stil.with_border(2.0, TARIH_KARTI_KENARI);
    kart->set_style(stil);
    kart->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(kart.get(), {170.0, 492.0});
    kart->set_size({1260.0, 332.0});
    kart->set_mouse_filter(motor::MouseFilter::Ignore);
    // Added before the heading, the text and the button, which are all placed inside its
    // rectangle, from 170 to 1430 across and from 492 to 824 down.
    Dil::kontrol_ekle(katman, std::move(kart));

    // Clamped rather than checked, so that the card always has an excerpt: 0 is treated as story 1
    // and 9 as story 5.
    const TarihParcasi& parca = TARIH_PARCALARI[static_cast<std::size_t>(std::clamp(hikaye_no - 1, 0, 4))];
    dogrudan_yazi_ekle(katman, "TARIH_BASLIGI", Dil::cevir(parca.baslik), {200.0, 512.0}, {1200.0, 40.0}, 26,
                       true, ALTIN_RENK);
    dogrudan_yazi_ekle(katman, "TARIH_METNI", Dil::cevir(parca.metin), {210.0, 566.0}, {1180.0, 180.0}, 24,
                       false, METIN_RENGI, true);
    const int kitap_no = parca.kitap_no;
    dogrudan_buton_ekle(katman, "TARIH_DEVAM_BUTONU", Dil::cevir("TARİHTEN SAYFALAR • DEVAMINI OKU"),
                        {500.0, 738.0}, {600.0, 64.0}, 22,
                        [sahne, kitap_no] { sahne->_tarih_kitabi_sayfasi_ekle(kitap_no); });
}

// Adds the entry to the quick-complete screen on the current layer, so the calling screen must
// have set up its layer first. The caption says why the button is disabled, or what a replay would
// use.
void SeferMenuleri::_hizli_tamamla_butonu_ekle(const std::string& tur, const std::string& irk,
                                               motor::Vec2 konum, motor::Vec2 boyut)
{
    const int hedef = oyun._hizli_tamamla_hedefi_al(tur, irk);
    const int kalan = oyun._gunluk_kalan_hak_al(tur);
    std::string metin;
    // The missing victory is tested first and wins when both reasons apply. With target 7 and 2
    // rights left, the last case reads level 7 and 2 rights.
    if (hedef <= 0)
        metin = Dil::cevir("HIZLI TAMAMLA • Önce bir savaş kazan");
    else if (kalan <= 0)
        metin = Dil::cevir("HIZLI TAMAMLA • Günlük hakların doldu");
    else
        metin = motor::format(Dil::cevir("HIZLI TAMAMLA • Bölüm %d • %d hak"), {hedef, kalan});

    Zarvenik* sahne = &oyun;
    // The strings arrive as references but are captured by copy, since the press comes after this
    // call has ended. The button is disabled under the same two conditions that choose the first
    // two captions.
    motor::Button* buton = oyun._panel_butonu_ekle(
        oyun.bolum_secim_katmani.get(), metin, konum, boyut,
        [sahne, tur, irk] { sahne->_hizli_tamamla_ekrani_ac(tur, irk, ""); }, hedef <= 0 || kalan <= 0);
    // No button may come back from the panel helper, and then there is nothing to name or fit.
    if (!buton)
        return;
    buton->set_name("HIZLI_TAMAMLA_BUTONU");
    buton->set_font_size(22);
    // Fitted 16 narrower than the button, so the 720 wide one on the story folder leaves 704 for
    // its text.
    Dil::metni_sigdir(buton, 22, boyut.x - 16.0);
}

// Opened from the quick-complete button with an empty sonuc, and again by its own actions with the
// text of the replay just made.
void SeferMenuleri::_hizli_tamamla_ekrani_ac(const std::string& tur, const std::string& irk,
                                             const std::string& sonuc)
{
    // The layer is renewed before its pointer is read, so that the screen is built on the layer in
    // use after the call.
    oyun._katman_yenile("HIZLI_TAMAMLA");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    const int hedef = oyun._hizli_tamamla_hedefi_al(tur, irk);
    const int kalan = oyun._gunluk_kalan_hak_al(tur);
    // One flag disables both actions, by the same rule as the button that leads here.
    const bool yapilamaz = hedef <= 0 || kalan <= 0;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "HIZLI TAMAMLA", {300.0, 90.0}, {1000.0, 60.0}, 40, true, BASLIK_RENGI);
    const std::string aciklama =
        hizli_tamamla_mod_adi(tur, irk) +
        motor::format(Dil::cevir(" • Kazanılmış bölüm: %d\nKalan günlük hak: %d\nHer tekrar 1 hak kullanır. "
                                 "Yeni bölüm açılmaz."),
                      {hedef, kalan});
    if (motor::Label* l =
            oyun._panel_yazisi_ekle(katman, aciklama, {200.0, 200.0}, {1200.0, 150.0}, 26, true))
        l->set_name("HIZLI_TAMAMLA_ACIKLAMA");
    // Missing on the first opening; after a replay it shows that replay's text.
    if (!sonuc.empty()) {
        if (motor::Label* l =
                oyun._panel_yazisi_ekle(katman, sonuc, {200.0, 380.0}, {1200.0, 80.0}, 25, true, SONUC_RENGI))
            l->set_name("HIZLI_TAMAMLA_SONUC");
    }

    // Each action reopens this screen, so the rights and the buttons show the state after the last replay.
    auto tamamla = [sahne, tur, irk](int adet) {
        // The replay runs to its end before the screen is reopened, because the target and the
        // remaining rights are read again during the reopening.
        const motor::Dictionary sonuc_kaydi = sahne->_hizli_tamamla(tur, irk, adet);
        sahne->_hizli_tamamla_ekrani_ac(tur, irk, sonuc_kaydi.get_string("yazi"));
    };
    if (motor::Button* b = oyun._panel_butonu_ekle(
            katman, "1 KEZ TAMAMLA", {330.0, 500.0}, {440.0, 84.0}, [tamamla] { tamamla(1); }, yapilamaz))
        b->set_name("BIR_KEZ_TAMAMLA_BUTONU");
    // The number in the caption is also the number captured for the press. With 3 rights left at
    // opening, the button reads 3 and asks for 3 replays; the reopened screen then gets a new
    // count.
    if (motor::Button* b = oyun._panel_butonu_ekle(
            katman, motor::format(Dil::cevir("KALAN %d HAKKI TAMAMLA"), {kalan}), {830.0, 500.0},
            {440.0, 84.0}, [tamamla, kalan] { tamamla(kalan); }, yapilamaz))
        b->set_name("KALANI_TAMAMLA_BUTONU");

    if (motor::Button* b =
            oyun._panel_butonu_ekle(katman, "GERİ", {600.0, 660.0}, {400.0, 72.0}, [sahne, tur, irk] {
                // Returns to the chooser the mode belongs to. Whatever is neither story nor patrol
                // goes to the rebel chapters of the same people, at the first page.
                if (tur == "hikaye")
                    sahne->_hikaye_klasoru_ekrani_ac();
                else if (tur == "devriye")
                    sahne->_osmanli_devriyesi_ekrani_ac();
                else
                    sahne->_asi_komutan_bolumleri_ac(irk, 0);
            }))
        b->set_name("GERI_BUTONU");
}

} // namespace oyun
