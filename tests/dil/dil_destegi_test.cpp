// The language service: start language, switching, translation, formatted and composed texts, bad catalogues.
#include "dil_ortami.hpp"
#include "motor/button.hpp"
#include "motor/console.hpp"
#include "motor/label.hpp"
#include "motor/line_edit.hpp"
#include "motor/rich_text.hpp"
#include "motor/text.hpp"
#include "motor/text_measurer.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <gtest/gtest.h>

namespace {

using dil_test::DilOrtami;
using dil_test::OrtamDegiskeni;
using oyun::Dil;

// The Unicode marks for a left-to-right isolate and its end. Expected Arabic texts carry them
// around ratios so that right-to-left text does not reorder the numbers.
const std::string LRI = "\u2066", PDI = "\u2069";

TEST(DilDestegi, StartLanguageComesFromTheProfileElseTheDevice)
{
    struct Durum
    {
        const char* profil; // nullptr: no profile file
        const char* lang;
        const char* lc_all;
        const char* beklenen;
    };
    // An empty, unparsable or non-object profile counts as no choice, and the locale decides.
    // LC_ALL beats LANG, any Chinese locale gives zh_CN, and a locale without a supported
    // language, or none set, gives en rather than the Turkish of the source texts.
    const Durum durumlar[] = {
        {R"({"profil_secili_dil": "العربية"})", "tr_TR.UTF-8", nullptr, "ar"},
        {R"({"profil_secili_dil": "English", "surum": 3})", "ar_EG.UTF-8", nullptr, "en"},
        {R"({"profil_secili_dil": ""})", "ar_EG.UTF-8", nullptr, "ar"},
        {"{bozuk", "zh_TW.UTF-8", nullptr, "zh_CN"},
        {R"(["profil_secili_dil"])", "tr_TR.UTF-8", nullptr, "tr"},
        {nullptr, "de_DE.UTF-8", nullptr, "en"},
        {nullptr, "C.UTF-8", nullptr, "en"},
        {nullptr, "tr_TR.UTF-8", "ar_SA.UTF-8", "ar"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& d : durumlar) {
        DilOrtami ortam(dil_test::ORNEK_KATALOG, d.lang);
        // Must come after ortam, whose constructor removes LC_ALL. It is also destroyed first, so
        // each variable gets its earlier value back in the reverse order.
        OrtamDegiskeni lc_all("LC_ALL", d.lc_all);
        // The profile has to be on disk before the service is set up, because the start language
        // is checked straight afterwards.
        if (d.profil)
            ortam.profil_yaz(d.profil);
        motor::SceneTree agac;
        oyun::DilDestegi* s = ortam.servis_kur(agac);
        EXPECT_EQ(s->etkin_dil(), d.beklenen)
            << (d.profil ? d.profil : "-") << " / " << (d.lang ? d.lang : "-");
    }
}

TEST(DilDestegi, SwitchNormalisesTheChoiceAndReturnsItsName)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    oyun::DilDestegi* s = ortam.servis_kur(agac);
    struct Durum
    {
        const char* secim;
        const char* kod;
        const char* ad;
    };
    // All rows run on one service, so order matters: "en_US" follows Arabic, which shows that an
    // unknown choice really goes to Turkish instead of keeping the current language. "Deutsch" is
    // an exception that maps to English, and other Chinese codes map to zh_CN.
    const Durum durumlar[] = {
        {"简体中文", "zh_CN", "简体中文"},
        {"zh", "zh_CN", "简体中文"},
        {"zh_TW", "zh_CN", "简体中文"},
        {"Deutsch", "en", "English"},
        {"English", "en", "English"},
        {"ar", "ar", "العربية"},
        {"العربية", "ar", "العربية"},
        {"en_US", "tr", "Türkçe"},
        {"fr", "tr", "Türkçe"},
        {"", "tr", "Türkçe"},
        {"en", "en", "English"},
        {"Türkçe", "tr", "Türkçe"},
    };
    for (const auto& d : durumlar) {
        // The return value is the language's own display name, not its code, so a caller can show
        // what was really chosen when the request was replaced.
        EXPECT_EQ(Dil::dil_sec(d.secim), d.ad) << d.secim;
        EXPECT_EQ(s->etkin_dil(), d.kod) << d.secim;
        EXPECT_EQ(Dil::etkin_dil_adi(), d.ad) << d.secim;
        // Arabic is the one right-to-left language among the four.
        EXPECT_EQ(Dil::sagdan_sola_mi(), std::string(d.kod) == "ar") << d.secim;
    }
}

TEST(DilDestegi, TranslatesExactSourcesWithTurkishFallbackAndLastDuplicateWinning)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    Dil::dil_sec("English");
    EXPECT_EQ(Dil::cevir("DEVAM"), "CONTINUE");
    // "cift_ilk" and "cift_son" share this Turkish text. Lookup goes by text, not by key, so only
    // one can answer, and it is the later one.
    EXPECT_EQ(Dil::cevir("Çift"), "Second");
    // The entry exists but has no "en" field, so the source comes back, as it does for a text that
    // is not in the catalogue at all.
    EXPECT_EQ(Dil::cevir("Sadece Türkçe 3/4"), "Sadece Türkçe 3/4");
    EXPECT_EQ(Dil::cevir("Katalogda yok"), "Katalogda yok");
    // The lookup is exact: one trailing space is enough to miss.
    EXPECT_EQ(Dil::cevir("DEVAM "), "DEVAM ");
    // A translation is not a source text, so translating twice changes nothing.
    EXPECT_EQ(Dil::cevir(Dil::cevir("DEVAM")), "CONTINUE");
    // The name helpers turn an id into its Turkish name first and then translate that, so the
    // catalogue needs the Turkish text as a source.
    EXPECT_EQ(Dil::irk_adi("ork"), "ORC");
    EXPECT_EQ(Dil::birlik_adi("okcu"), "Ottoman Archer");
    EXPECT_EQ(Dil::birlik_adi("bilinmeyen_birlik"), "bilinmeyen_birlik");
    // "ORK" is no known status id, so it is passed on as a text, and that text happens to have a
    // translation.
    EXPECT_EQ(Dil::durum_adi("ORK"), "ORC");

    Dil::dil_sec("简体中文");
    EXPECT_EQ(Dil::cevir("DEVAM"), "继续");
    // The English of "Çift" must not leak into Chinese: a language without its own translation
    // falls back to Turkish.
    EXPECT_EQ(Dil::cevir("Çift"), "Çift");
    Dil::dil_sec("Türkçe");
    EXPECT_EQ(Dil::cevir("Çift"), "Çift");
    EXPECT_EQ(Dil::cevir("DEVAM"), "DEVAM");
}

// One Turkish word for two things: the context entry stands after the plain one in the file, so only its
// prefix keeps it from taking the plain text over.
TEST(DilDestegi, ContextEntriesAnswerOnlyByTheirKey)
{
    // Both "Azap" entries have the same source text, which plain lookup could not tell apart. The
    // third entry would be long enough for a pattern only by its own text, but its key keeps it
    // out of the patterns as well.
    DilOrtami ortam(R"({
        "asker": {"tr": "Azap", "en": "Azap soldier", "ar": "عزب"},
        "baglam.kisa.lord": {"tr": "Azap", "en": "Torment", "ar": "العذاب 1/2"},
        "baglam.kisa.bicimli": {"tr": "Azap %d kez", "en": "Torment %d times"}
    })");
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    Dil::dil_sec("English");
    EXPECT_EQ(Dil::cevir("Azap"), "Azap soldier");
    EXPECT_EQ(Dil::baglamli_cevir("baglam.kisa.lord", "Azap"), "Torment");
    // A context entry for another text, a missing one, or a key without the prefix: the plain translation.
    EXPECT_EQ(Dil::baglamli_cevir("baglam.kisa.lord", "Azap Lordu"), "Azap Lordu");
    // Falling back to the plain translation means that a context entry can be left out of the
    // catalogue without the screen showing untranslated text.
    EXPECT_EQ(Dil::baglamli_cevir("baglam.kisa.yok", "Azap"), "Azap soldier");
    EXPECT_EQ(Dil::baglamli_cevir("asker", "Azap"), "Azap soldier");
    // Context entries make no formatted-text pattern either.
    EXPECT_EQ(Dil::bicimli_cevir("Azap 3 kez"), "Azap 3 kez");
    Dil::dil_sec("ar");
    // Context translations get the same ratio isolates in Arabic as plain ones.
    EXPECT_EQ(Dil::baglamli_cevir("baglam.kisa.lord", "Azap"), "العذاب " + LRI + "1/2" + PDI);
    Dil::dil_sec("Türkçe");
    EXPECT_EQ(Dil::baglamli_cevir("baglam.kisa.lord", "Azap"), "Azap");
}

TEST(DilDestegi, ArabicIsolatesRatiosOnceEvenInUntranslatedTexts)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    Dil::dil_sec("ar");
    // This text is not in the catalogue, so the isolates come from the Arabic step itself and not
    // from a translation.
    const std::string bir = Dil::cevir("Zafer 3 / 5");
    EXPECT_EQ(bir, "Zafer " + LRI + "3 / 5" + PDI);
    EXPECT_EQ(Dil::cevir(bir), bir);
    EXPECT_EQ(Dil::cevir("Sadece Türkçe 3/4"), "Sadece Türkçe " + LRI + "3/4" + PDI);
    EXPECT_EQ(Dil::cevir("DEVAM"), "متابعة");
    // Isolates are added for Arabic only; a left-to-right language gets the text byte for byte.
    Dil::dil_sec("en");
    EXPECT_EQ(Dil::cevir("Zafer 3 / 5"), "Zafer 3 / 5");
}

TEST(DilDestegi, FormattedTextsAreTranslatedThroughTheirPatterns)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    oyun::DilDestegi* s = ortam.servis_kur(agac);
    // "%s • %d üye" leaves too little fixed text for a pattern.
    ASSERT_EQ(s->_bicimli_metinler().size(), 3u);
    EXPECT_EQ(s->_bicimli_metinler()[0].anahtar, "hak");

    Dil::dil_sec("tr");
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 3"), "Kalan günlük hak: 3");
    Dil::dil_sec("en");
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 3"), "Daily rights left: 3");
    // The matched values "Kurtlar" and "12" are put into the English pattern in the order in which
    // they were read.
    EXPECT_EQ(Dil::bicimli_cevir("Kurtlar klanı seviye 12 oldu"), "Clan Kurtlar reached level 12");
    EXPECT_EQ(Dil::bicimli_cevir("Kurtlar • 5 üye"), "Kurtlar • 5 üye");
    // A text without placeholders is also served here by exact lookup, so callers need not know
    // which kind they hold.
    EXPECT_EQ(Dil::bicimli_cevir("DEVAM"), "CONTINUE");
    // %d accepts digits only, so "üç" does not match and the whole text stays as it was.
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: üç"), "Kalan günlük hak: üç");
    // A value that looks like a placeholder is put in as text.
    EXPECT_EQ(Dil::bicimli_cevir("%n%s klanı seviye 1 oldu"), "Clan %n%s reached level 1");
    Dil::dil_sec("zh_CN");
    // The pattern matches, but its entry has no Chinese, so the Turkish text is kept whole.
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 7"), "Kalan günlük hak: 7");
    // In Arabic the pattern translation is not wrapped like cevir's result.
    Dil::dil_sec("ar");
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 2"), "الحقوق اليومية المتبقية: 2");
}

TEST(DilDestegi, ComposedMessagesAreTranslatedLineByLine)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    // Each line takes another route: a pattern, a pattern whose source ends in a line break, a
    // fixed prefix with an unknown rest, a prefix whose rest is a source text itself, and a line
    // nothing knows.
    const std::string mesaj = "Kalan günlük hak: 2\nOyuncu Ali klana katıldı.\nZaten kayıtlısın: Kale 3\n"
                              "İyiyim :) Askerlerimi hazırlıyorum. Benim tarzım: Saldırgan\nbilinmeyen satır";
    EXPECT_EQ(Dil::sistem_metni_cevir(mesaj), mesaj);
    Dil::dil_sec("en");
    // After a known prefix the rest is translated on its own: "Saldırgan" becomes "Aggressive",
    // while "Kale 3" has no entry and is kept. The line breaks between the parts stay where they
    // were.
    EXPECT_EQ(Dil::sistem_metni_cevir(mesaj), "Daily rights left: 2\nPlayer Ali joined the clan.\n"
                                              "Already registered: Kale 3\nI'm fine :) My style: Aggressive\n"
                                              "bilinmeyen satır");
    // A whole message that matches is translated at once.
    EXPECT_EQ(Dil::sistem_metni_cevir("Oyuncu Ali\nVeli klana katıldı.\n"),
              "Player Ali\nVeli joined the clan.\n");
}

// What a screen does with its own labels: it redraws them when told that the language changed.
struct Ekran : motor::Control
{
    // Not owned: the label is a child of the screen. It must be set before the first language
    // switch, since _dili_yenile uses it unchecked.
    motor::Label* etiket = nullptr;
    int yenileme = 0;
    void _dili_yenile()
    {
        ++yenileme;
        etiket->set_text(Dil::cevir("DEVAM"));
    }
};

TEST(DilDestegi, SwitchNoticeRedrawsShownLabelsOncePerSwitch)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    // The tree owns the screen from here on, and the raw pointer is valid only until free() below.
    auto* ekran = static_cast<Ekran*>(agac.root()->add_child(std::make_unique<Ekran>()));
    ekran->etiket = Dil::kontrol_ekle(ekran, std::make_unique<motor::Label>("YAZI", Dil::cevir("DEVAM")));
    auto* kendi_halinde =
        Dil::kontrol_ekle(ekran, std::make_unique<motor::Label>("SABIT", Dil::cevir("DEVAM")));
    EXPECT_EQ(ekran->etiket->text(), "DEVAM");
    // Subscribed twice on purpose: the second call must not lead to a second redraw per switch.
    Dil::degisime_baglan(ekran, &Ekran::_dili_yenile);
    Dil::degisime_baglan(ekran, &Ekran::_dili_yenile);
    EXPECT_EQ(Dil::dil_sec("English"), "English");
    // The subscriber has run by the time dil_sec returns, once.
    EXPECT_EQ(ekran->yenileme, 1);
    // The handler already sees the new language, so the switch must take effect before subscribers
    // are told.
    EXPECT_EQ(ekran->etiket->text(), "CONTINUE");
    // Texts are translated only by explicit calls: a label nobody redraws keeps its text.
    EXPECT_EQ(kendi_halinde->text(), "DEVAM");
    Dil::dil_sec("zh_CN");
    EXPECT_EQ(ekran->yenileme, 2);
    EXPECT_EQ(ekran->etiket->text(), "继续");
    // A freed subscriber is simply not called.
    ekran->free();
    // The screen and its labels are gone, so only the return value can be checked. A call to the
    // dead subscriber would touch freed memory.
    EXPECT_EQ(Dil::dil_sec("tr"), "Türkçe");
}

TEST(DilDestegi, AddedControlsGetLeftToRightLayoutAndAutomaticTextDirection)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    // Before the service exists nothing is touched.
    auto* once = static_cast<motor::Label*>(agac.root()->add_child(std::make_unique<motor::Label>("ONCE")));
    once->set_text_direction(motor::TextDirection::RTL);
    ortam.servis_kur(agac);
    // The service acts on nodes added after it and does not go back over those already in the
    // tree.
    EXPECT_EQ(once->text_direction(), motor::TextDirection::RTL);

    // The subtree is built outside the tree with wrong directions everywhere, then added in one
    // step, so the nested controls have to be reached too and not just the top one.
    auto sahne = std::make_unique<motor::Control>("SAHNE");
    sahne->set_layout_direction(motor::LayoutDirection::RTL);
    auto* etiket = sahne->add<motor::Label>("ETIKET");
    etiket->set_text_direction(motor::TextDirection::RTL);
    auto* buton = sahne->add<motor::Button>("BUTON");
    // A label has its own direction setter, while the button, line edit and rich text carry it in
    // their look. The look is copied, changed and set back.
    motor::TextLook gorunum = buton->look();
    gorunum.direction = motor::TextDirection::LTR;
    buton->set_look(gorunum);
    auto* giris = sahne->add<motor::LineEdit>("GIRIS");
    giris->set_look(gorunum);
    auto* zengin = sahne->add<motor::RichTextLabel>("ZENGIN");
    zengin->set_look(gorunum);
    // Arabic is chosen before adding, as this is the case where a mirrored layout would be most
    // likely.
    Dil::dil_sec("ar");
    agac.root()->add_child(std::move(sahne));

    EXPECT_FALSE(etiket->is_layout_rtl());
    // Controls are placed at fixed coordinates, so the layout stays left to right in Arabic too.
    // Only the text inside finds its direction, by its content.
    EXPECT_EQ(etiket->layout_direction(), motor::LayoutDirection::LTR);
    EXPECT_EQ(etiket->text_direction(), motor::TextDirection::Auto);
    EXPECT_EQ(buton->look().direction, motor::TextDirection::Auto);
    EXPECT_EQ(giris->look().direction, motor::TextDirection::Auto);
    EXPECT_EQ(zengin->look().direction, motor::TextDirection::Auto);

    // Adding through the language layer pins the direction itself, also under a parent that has not joined
    // the tree yet (a screen built before it is shown, or added to another tree).
    motor::Control disarida("DISARIDA");
    auto kutu = std::make_unique<motor::Control>("KUTU");
    kutu->set_layout_direction(motor::LayoutDirection::RTL);
    motor::Node* eklenen = Dil::kontrol_ekle(&disarida, std::move(kutu));
    ASSERT_NE(eklenen, nullptr);
    // No tree is involved here, so the direction can only have been set by kontrol_ekle itself.
    EXPECT_EQ(static_cast<motor::Control*>(eklenen)->layout_direction(), motor::LayoutDirection::LTR);
}

TEST(DilDestegi, SwitchBuildsTheLanguageFontWithDefaultLineHeights)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    // The font library is shared by the whole process, so earlier tests may have left settings in
    // it. The next two lines put it in a known state that differs from the expected one.
    motor::FontLibrary& yazi = motor::TextEngine::shared().fonts();
    yazi.clear_line_metrics(motor::FontFace::Arabic);
    yazi.set_preferred(motor::FontFace::Chinese);
    Dil::dil_sec("ar");
    // Switching clears the preferred face, even though another one had been set just before.
    EXPECT_FALSE(yazi.preferred().has_value());
    for (motor::FontFace yuz : {motor::FontFace::Arabic, motor::FontFace::Chinese}) {
        // The heights are 0.95 and 0.3 times the size: 19 and 6 at size 20. Both faces must give
        // the same, although only Arabic was chosen.
        EXPECT_EQ(yazi.line_metrics(yuz, 20), (motor::LineMetrics{19.0, 6.0}));
        EXPECT_EQ(yazi.line_metrics(yuz, 12), (motor::LineMetrics{0.95 * 12, 0.3 * 12}));
        EXPECT_EQ(yazi.line_metrics(yuz, 64), (motor::LineMetrics{0.95 * 64, 0.3 * 64}));
    }
}

TEST(DilDestegi, FittingShrinksTranslatedTextsDownToTheFloor)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    ortam.servis_kur(agac);
    // The headless measurer: each character is 0.6 x the size wide.
    motor::set_text_measurer(nullptr);
    // The floor depends on the base size alone and is a whole number, between about 62 and 67
    // percent of the base in these cases.
    EXPECT_EQ(oyun::DilDestegi::sigdirma_tabani(18), 12);
    EXPECT_EQ(oyun::DilDestegi::sigdirma_tabani(24), 15);
    EXPECT_EQ(oyun::DilDestegi::sigdirma_tabani(38), 24);
    EXPECT_EQ(oyun::DilDestegi::sigdirma_tabani(20), 13);

    struct Durum
    {
        const char* dil;
        const char* metin;
        int taban;
        double genislik;
        int beklenen;
    };
    // Ten characters are 6 x size wide. For a width of 100, size 17 needs 102 and 16 needs 96, so
    // 16 is the result. At 108 size 18 fits exactly, which counts as fitting. In the Chinese row 6
    // x 20 = 120 also fits exactly.
    const Durum durumlar[] = {
        {"en", "ABCDEFGHIJ", 18, 100, 16},          // 6 x size <= 100
        {"en", "ABCDEFGHIJ", 18, 108, 18},          // fits at once
        {"en", "ABCDEFGHIJ", 38, 10, 24},           // even the floor is too wide
        {"en", "ABCDE\nABCDEFGHIJ\nA", 24, 96, 16}, // the widest line decides
        {"en", "ABCDEFGHIJ", 18, 0, 40},            // no width: untouched
        {"tr", "ABCDEFGHIJ", 18, 100, 40},          // Turkish: untouched
        {"zh_CN", "一二三四五六七八九十", 24, 120, 20},
    };
    for (const auto& d : durumlar) {
        Dil::dil_sec(d.dil);
        motor::Label etiket("E", d.metin);
        // 40 is in none of the base sizes, so a result of 40 proves that the control was not
        // touched. Otherwise fitting starts from the base size and not from the size the control
        // has now.
        etiket.set_font_size(40);
        Dil::metni_sigdir(&etiket, d.taban, d.genislik);
        EXPECT_EQ(etiket.font_size(), d.beklenen) << d.dil << " " << d.metin << " " << d.genislik;
        motor::Button buton("B", d.metin);
        buton.set_font_size(40);
        Dil::metni_sigdir(&buton, d.taban, d.genislik);
        EXPECT_EQ(buton.font_size(), d.beklenen) << d.dil << " " << d.metin << " " << d.genislik;
    }
    // Other controls are left alone.
    Dil::dil_sec("en");
    motor::LineEdit giris("G");
    giris.set_font_size(40);
    Dil::metni_sigdir(&giris, 18, 10);
    EXPECT_EQ(giris.font_size(), 40);
    // A null control is accepted; the check is that the call returns.
    Dil::metni_sigdir(nullptr, 18, 10);
}

TEST(DilDestegi, ShippedCatalogueTranslatesDisplayNames)
{
    DilOrtami ortam;
    motor::SceneTree agac;
    // Built without a path, the service loads its default catalogue instead of the sample one. The
    // surroundings are still needed for the empty user directory and the fixed locale.
    agac.add_root_child(std::make_unique<oyun::DilDestegi>());
    struct Durum
    {
        const char* dil;
        const char* okcu;
        const char* iblis;
        const char* iptal;
    };
    const Durum durumlar[] = {
        {"tr", "Osmanlı Okçu", "İBLİS", "İptal"},
        {"en", "Ottoman Archer", "DEMON", "Cancelled"},
        {"ar", "رامٍ عثماني", "الشياطين", "أُلغيت"},
        {"zh_CN", "奥斯曼弓箭手", "恶魔", "已取消"},
    };
    for (const auto& d : durumlar) {
        Dil::dil_sec(d.dil);
        // The ids stay the same in each language. A changed Turkish name in the code that no
        // longer equals its catalogue source would show up here as Turkish in the other rows.
        EXPECT_EQ(Dil::birlik_adi("okcu"), d.okcu);
        EXPECT_EQ(Dil::irk_adi("iblis"), d.iblis);
        EXPECT_EQ(Dil::durum_adi("iptal"), d.iptal);
    }
}

TEST(DilDestegi, MissingOrBrokenCatalogueLeavesTurkishWithAConsoleLine)
{
    DilOrtami ortam;
    // Cut off in the middle of an object, so parsing fails.
    ortam.dosya_yaz("bozuk.json", "{\"devam\": {\"tr\": \"DEVAM\", ");
    // Valid JSON with usable entries, but the top level is an array and not an object, so it is
    // refused as a whole.
    ortam.dosya_yaz("dizi.json", R"([{"tr": "DEVAM", "en": "CONTINUE"}])");
    struct Durum
    {
        std::string dosya;
        const char* satir;
    };
    const Durum durumlar[] = {
        {ortam.yol("yok.json"), "Metin kataloğu bulunamadı"},
        {ortam.yol("bozuk.json"), "Metin kataloğu okunamadı"},
        {ortam.yol("dizi.json"), "bir JSON nesnesi değil"},
    };
    for (const auto& d : durumlar) {
        // The capture has to exist before the service, because the message is written while the
        // catalogue is loaded.
        motor::ConsoleCapture konsol;
        motor::SceneTree agac;
        oyun::DilDestegi* s = ortam.servis_kur(agac, d.dosya);
        EXPECT_TRUE(konsol.contains(d.satir)) << d.dosya;
        EXPECT_TRUE(konsol.contains(d.dosya)) << d.dosya;
        EXPECT_TRUE(s->katalog().empty());
        // The language itself can still be switched; only the texts stay Turkish.
        EXPECT_EQ(Dil::dil_sec("English"), "English");
        EXPECT_EQ(Dil::cevir("DEVAM"), "DEVAM");
        EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 3"), "Kalan günlük hak: 3");
    }
}

TEST(DilDestegi, BadEntriesAreSkippedOneByOne)
{
    // Faults are judged at two levels. An entry that is no object, or has no "tr" string, gives no
    // source text and is dropped whole. In "en_sayi" only the English value is of the wrong type,
    // so its Arabic is kept.
    DilOrtami ortam(R"({
        "iyi": {"tr": "DEVAM", "en": "CONTINUE"},
        "nesne_degil": "DEVAM",
        "tr_yok": {"en": "ORPHAN"},
        "tr_sayi": {"tr": 5, "en": "FIVE"},
        "en_sayi": {"tr": "GERİ", "en": 7, "ar": "رجوع"},
        "bicimli": {"tr": ["Kalan günlük hak: %d"], "en": "Daily rights left: %d"}
    })");
    motor::ConsoleCapture konsol;
    motor::SceneTree agac;
    oyun::DilDestegi* s = ortam.servis_kur(agac);
    // The quotes are part of the search, so a message must name the entry by its exact key.
    for (const char* girdi : {"\"nesne_degil\"", "\"tr_yok\"", "\"tr_sayi\"", "\"en_sayi\"", "\"bicimli\""})
        EXPECT_TRUE(konsol.contains(girdi)) << girdi;
    EXPECT_FALSE(konsol.contains("\"iyi\""));
    // The "tr" of "bicimli" is an array holding a usable pattern; it is not unpacked.
    EXPECT_TRUE(s->_bicimli_metinler().empty());
    Dil::dil_sec("en");
    EXPECT_EQ(Dil::cevir("DEVAM"), "CONTINUE");
    EXPECT_EQ(Dil::cevir("GERİ"), "GERİ");
    // Without a Turkish source nothing leads to "ORPHAN", so it is handled as any unknown text.
    EXPECT_EQ(Dil::cevir("ORPHAN"), "ORPHAN");
    Dil::dil_sec("ar");
    // The bad English value cost this entry nothing in the other languages.
    EXPECT_EQ(Dil::cevir("GERİ"), "رجوع");
}

} // namespace
