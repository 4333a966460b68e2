// Reading stored profile values: the list rules, limits and defaults, and values of the wrong JSON type.
#include "sistem/ProfilAlanlari.hpp"

#include "motor/json.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

namespace {

using namespace oyun::profil_alanlari;

// A text that does not parse is recorded as a non-fatal failure and a default Variant comes back,
// so a table loop still runs its remaining rows instead of reading an empty optional.
motor::Variant json(std::string_view metin)
{
    std::optional<motor::Variant> v = motor::json::parse(metin);
    EXPECT_TRUE(v.has_value()) << metin;
    return v.value_or(motor::Variant());
}

// Finds a table row by its file key with a linear search. An unknown key fails the test, but a
// reference must bind to something, so the first row is returned; later checks in that test then
// speak about the wrong key, and the "anahtar yok" failure is the one to read.
const ProfilAnahtari& satir(std::string_view anahtar)
{
    for (const ProfilAnahtari& s : PROFIL_ANAHTARLARI) {
        if (s.anahtar == anahtar)
            return s;
    }
    ADD_FAILURE() << "anahtar yok: " << anahtar;
    return PROFIL_ANAHTARLARI[0];
}

// Numbers are cut toward zero, kept only when positive, made unique and sorted: 5.9 and 2.0 give
// [2,5], and [10, 2, 33, 2, 10] gives [2,10,33]. Texts, null, booleans and nested values are
// dropped, not converted. Numbers too large to be held exactly, such as 9007199254740993, are
// dropped and not clamped, and a value that is not a list gives an empty list.
TEST(ProfilListeKurallari, SayiListesi)
{
    struct Durum
    {
        const char* kayitli;
        const char* beklenen;
    } durumlar[] = {
        {"[3, 0, -2, 3, 1]", "[1,3]"},
        {"[5.9, 2.0, \"4\", null, true, [1], {\"a\":1}]", "[2,5]"},
        {"[1e30, -1e30, 9007199254740993, 7]", "[7]"},
        {"[]", "[]"},
        {"{\"1\": 1}", "[]"},
        {"\"1,2\"", "[]"},
        {"null", "[]"},
        {"[10, 2, 33, 2, 10]", "[2,10,33]"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayitli);
        // Comparing the written JSON checks order, count and number form together: a 5.9 that was
        // kept as a fraction would not print as 5.
        EXPECT_EQ(motor::json::write(pozitif_benzersiz_int_dizisi(json(d.kayitli))), d.beklenen);
    }
}

// Texts are trimmed before they are compared, blank ones are dropped, and the first appearance
// fixes the position, so nothing is sorted. Numbers become text here, unlike null, booleans and
// containers: 12 and "12" meet as one "12", and 1.5 gives "1.5".
TEST(ProfilListeKurallari, MetinListesi)
{
    struct Durum
    {
        const char* kayitli;
        const char* beklenen;
    } durumlar[] = {
        // One id twice (once with blanks around it), an empty text and a second id: two ids, first order.
        {"[\"k07_1\", \"  k07_1\\t\", \"\", \"k03_2\"]", "[\"k07_1\",\"k03_2\"]"},
        {"[\"b\", \"a\", \"b\"]", "[\"b\",\"a\"]"},
        {"[\"   \", null, true, {}, [], 12, \"12\", 1.5]", "[\"12\",\"1.5\"]"},
        {"[\"kızılkan\", \" kızılkan \"]", "[\"kızılkan\"]"},
        {"\"k07_1\"", "[]"},
        {"{}", "[]"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayitli);
        EXPECT_EQ(motor::json::write(benzersiz_string_dizisi(json(d.kayitli))), d.beklenen);
    }
}

// A number outside the limits is clamped (99 gives 50, -40 gives 0), while a value of the wrong
// type falls back to the default and is never converted: "12" gives 1, not 12. A number as huge as
// 1e30 also counts as invalid, so it gives the default 1 and not the upper limit 50. The value
// 123456789012 must survive, so that field needs more than 32 bits.
TEST(ProfilDegerleri, SinirlarVeYanlisTurler)
{
    struct Durum
    {
        const char* anahtar;
        const char* belge; // the stored document
        const char* beklenen;
    } durumlar[] = {
        {"en_yuksek_acik_bolum", "{}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": 0}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": 99}", "50"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": 12.9}", "12"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": \"12\"}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": null}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": 1e30}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": true}", "1"},
        {"en_yuksek_acik_bolum", "{\"en_yuksek_acik_bolum\": [7]}", "1"},
        {"gunluk_asi_deneme_sayisi", "{\"gunluk_asi_deneme_sayisi\": 9}", "5"},
        {"gunluk_boss_zafer_sayisi", "{\"gunluk_boss_zafer_sayisi\": 6}", "5"},
        {"gunluk_devriye_zafer_sayisi", "{\"gunluk_devriye_zafer_sayisi\": 11}", "10"},
        {"gunluk_hikaye_tekrar_odul_sayisi", "{\"gunluk_hikaye_tekrar_odul_sayisi\": 1000}", "10"},
        {"giris_odulu_gun_sayisi", "{\"giris_odulu_gun_sayisi\": 31}", "30"},
        {"gunluk_asi_deneme_sayisi", "{\"gunluk_asi_deneme_sayisi\": -3}", "0"},
        {"oyuncu_teknoloji_puani", "{\"oyuncu_teknoloji_puani\": -40}", "0"},
        {"klan_bagis_puani", "{\"klan_bagis_puani\": 123456789012}", "123456789012"},
        {"klan_bagis_puani", "{\"klan_bagis_puani\": 1e300}", "0"},
        {"klan_bagis_puani", "{\"klan_bagis_puani\": \"500\"}", "0"},
        {"profil_secili_dil", "{}", "\"Türkçe\""},
        {"profil_secili_dil", "{\"profil_secili_dil\": 5}", "\"Türkçe\""},
        {"profil_secili_dil", "{\"profil_secili_dil\": \"English\"}", "\"English\""},
        {"aktif_oyuncu_irki", "{\"aktif_oyuncu_irki\": null}", "\"\""},
        {"aktif_oyuncu_irki", "{\"aktif_oyuncu_irki\": {\"irk\": \"elf\"}}", "\"\""},
        {"temel_egitim_goruldu", "{\"temel_egitim_goruldu\": true}", "true"},
        {"temel_egitim_goruldu", "{\"temel_egitim_goruldu\": \"true\"}", "false"},
        {"temel_egitim_goruldu", "{\"temel_egitim_goruldu\": 1}", "false"},
        {"arena_siralama_kayitlari", "{\"arena_siralama_kayitlari\": [1, 2]}", "{}"},
        {"arena_siralama_kayitlari", "{\"arena_siralama_kayitlari\": {\"b1\": {\"puan\": 3}}}",
         "{\"b1\":{\"puan\":3}}"},
        {"harita_kale_sahiplikleri", "{\"harita_kale_sahiplikleri\": \"k01\"}", "{}"},
        {"bekleyen_kale_savasi", "{\"bekleyen_kale_savasi\": null}", "{}"},
        {"hikaye_ilk_odulu_alinan_bolumler", "{\"hikaye_ilk_odulu_alinan_bolumler\": 4}", "[]"},
        {"kizilkan_ilk_zaferler", "{\"kizilkan_ilk_zaferler\": {\"x\": \"y\"}}", "[]"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.anahtar) + " " + d.belge);
        EXPECT_EQ(motor::json::write(deger_oku(satir(d.anahtar), json(d.belge).as_dictionary())), d.beklenen);
    }
}

// The third argument replaces the table's default for a missing completed level, and it does not
// touch a stored one: 80 is clamped to 50 although 6 is passed.
TEST(ProfilDegerleri, TamamlananBolumunVarsayilaniAcikBolumdenGelir)
{
    const motor::Dictionary bos;
    EXPECT_EQ(deger_oku(satir("en_yuksek_tamamlanan_bolum"), bos, 6).as_int(-1), 6);
    // The -1 given to as_int is what a non-number would yield, so a real 0 cannot be confused with
    // a value of the wrong type.
    EXPECT_EQ(deger_oku(satir("en_yuksek_tamamlanan_bolum"), bos, 0).as_int(-1), 0);
    const motor::Dictionary kayitli{{"en_yuksek_tamamlanan_bolum", 80}};
    EXPECT_EQ(deger_oku(satir("en_yuksek_tamamlanan_bolum"), kayitli, 6).as_int(-1), 50);
}

TEST(ProfilDegerleri, BekleyenKaleSavasiDerinKopyalanir)
{
    const motor::Dictionary belge =
        json(R"({"bekleyen_kale_savasi": {"kale_id": "k05", "irklar": ["ork", "elf"]}})").as_dictionary();
    motor::Dictionary okunan = deger_oku(satir("bekleyen_kale_savasi"), belge).as_dictionary();
    // Changes the nested list, not just the outer record, because a shallow copy would pass a
    // check made on the top level only.
    okunan.get_array("irklar").push_back("iblis");
    EXPECT_EQ(belge.get_dictionary("bekleyen_kale_savasi").get_array("irklar").size(), 2u)
        << "the field must not share the document's record";
    // The field's name differs from its file key, so the table has to carry both.
    EXPECT_EQ(satir("bekleyen_kale_savasi").alan, "bekleyen_harita_kale_savasi");
}

// The given army list decides which records exist and in what order. An absent army gets a zero
// record, an army whose value is not an object is left out, and an unlisted name is ignored.
// Inside a record the usual rules hold: 70 becomes 50, 12.5 becomes 12 and [10, 0, 10, 5] becomes
// [5,10].
TEST(ProfilDegerleri, AsiIlerlemeleri)
{
    constexpr std::string_view ordular[] = {"osmanli", "ork", "elf", "nekromans", "iblis"};
    const motor::Variant kayitli = json(R"({
        "ork": {"tamamlanan": 70, "oduller": [10, 0, 10, 5]},
        "elf": "bozuk",
        "nekromans": {"tamamlanan": "cok", "oduller": "yok"},
        "iblis": {"tamamlanan": 12.5},
        "yabanci": {"tamamlanan": 3}
    })");
    EXPECT_EQ(motor::json::write(asi_ilerlemeleri_oku(kayitli, ordular)),
              R"({"osmanli":{"tamamlanan":0,"oduller":[]},"ork":{"tamamlanan":50,"oduller":[5,10]},)"
              R"("nekromans":{"tamamlanan":0,"oduller":[]},"iblis":{"tamamlanan":12,"oduller":[]}})");
    EXPECT_TRUE(asi_ilerlemeleri_oku(json("[1]"), ordular).empty());
    EXPECT_TRUE(asi_ilerlemeleri_oku(motor::Variant(), ordular).empty());
}

// The field is filled in place over what it already holds. The stored 3.7 replaces 0 as 3, the
// text "9" leaves the existing 4 alone, zirh is accepted because the defaults know it, and
// bilinmeyen is dropped.
TEST(ProfilDegerleri, TeknolojilerYalnizcaBilinenAnahtarlari)
{
    motor::Dictionary alan{{"can", 0}, {"hasar", 4}};
    teknolojileri_oku(alan, json(R"({"can": 3.7, "hasar": "9", "bilinmeyen": 5, "zirh": 2})"),
                      oyun::varsayilan_oyuncu_teknolojileri());
    EXPECT_EQ(motor::json::write(alan),
              R"({"can":3,"hasar":4,"zirh":2,"devriye_odul":0,"baslangic_enerjisi":0,"tur_basi_enerji":0})");

    motor::Dictionary klan;
    // Even a document value that is not an object leaves the full set of default keys behind.
    teknolojileri_oku(klan, json("[1, 2]"), oyun::varsayilan_klan_teknolojileri());
    EXPECT_EQ(klan.size(), 10u);
    EXPECT_FALSE(klan.has("bilinmeyen"));
}

} // namespace
