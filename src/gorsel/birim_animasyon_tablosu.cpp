// The unit animation table's rows and the animation decision.
#include "gorsel/birim_animasyon_tablosu.hpp"

#include "gorsel/gorsel_yollari.hpp"

#include <array>

namespace oyun {

namespace {

using G = AnimasyonGrubu;
using R = BirimRolu;

// The templates below are filled in by yol_yap, which swaps {t} for the row's type key and {n} for
// the frame number. For "tokatci" and frame 2 this one ends as
// "tokatci_oyun_hazir_png/yürüme/tokatci_yurume_2.png". Accents and spaces are part of the folder
// names, so they must match the resources exactly.
constexpr std::string_view ORTAK_YURUME = "{t}_oyun_hazir_png/yürüme/{t}_yurume_{n}.png";
constexpr std::string_view ORTAK_SALDIRI = "{t}_oyun_hazir_png/saldırı/{t}_saldiri_{n}.png";
constexpr std::string_view ORTAK_OLUM = "{t}_oyun_hazir_png/ölme/{t}_olme.png";
// Elf rows share only the walk and attack templates. Their death pictures lie in "olum" for some
// types and "olme" for others, so those rows spell the death path out.
constexpr std::string_view ELF_YURUME = "{t}/yurume/{t}_yurume_{n}.png";
constexpr std::string_view ELF_SALDIRI = "{t}/saldiri/{t}_saldiri_{n}.png";
constexpr std::string_view ISKELET_YURUME = "{t}_oyun_hazir(1)/{t}/yurume/{t}_yurume_{n}.png";
constexpr std::string_view ISKELET_SALDIRI = "{t}_oyun_hazir(1)/{t}/saldiri/{t}_saldiri_{n}.png";
constexpr std::string_view ISKELET_OLUM = "{t}_oyun_hazir(1)/{t}/uyuma/{t}_uyuma.png";
// The name is written out instead of using {t} because two rows use these pictures: dehset_lordu
// and azap_lordu. With {t}, azap_lordu would ask for files under its own key.
constexpr std::string_view DEHSET_YURUME =
    "dehset_lordu_oyun_hazir(1)/dehset_lordu_oyun_hazir/yurume/dehset_lordu_yurume_{n}.png";
constexpr std::string_view DEHSET_SALDIRI =
    "dehset_lordu_oyun_hazir(1)/dehset_lordu_oyun_hazir/saldiri/dehset_lordu_saldiri_{n}.png";
constexpr std::string_view DEHSET_OLUM =
    "dehset_lordu_oyun_hazir(1)/dehset_lordu_oyun_hazir/uyuma/dehset_lordu_uyuma.png";
constexpr std::string_view IBLIS_YURUME = "{t}_oyun_hazir/{t}/yurume/{t}_yurume_{n}.png";
constexpr std::string_view IBLIS_SALDIRI = "{t}_oyun_hazir/{t}/saldiri/{t}_saldiri_{n}.png";
// The 1 here is a fixed part of the file name, not a frame number, so yol_yap leaves it as it is.
constexpr std::string_view IBLIS_OLUM = "{t}_oyun_hazir/{t}/uyuma/{t}_uyuma_1.png";
constexpr std::string_view HAYVAN_YURUME = "{t}_oyun_hazir/yurume/{t}_yurume_{n}.png";
constexpr std::string_view HAYVAN_SALDIRI = "{t}_oyun_hazir/saldiri/{t}_saldiri_{n}.png";
constexpr std::string_view HAYVAN_OLUM = "{t}_oyun_hazir/olme/{t}_olme.png";
constexpr std::string_view BASKIN_YURUME = "{t}_oyun_hazir/yurume_{n}.png";
constexpr std::string_view BASKIN_SALDIRI = "{t}_oyun_hazir/saldiri_{n}.png";
constexpr std::string_view BASKIN_OLUM = "{t}_oyun_hazir/olum.png";

// Stand-in sizes on the canvas: a cell is 91 wide; the stat box's texts sit at its top and 123 lower.
constexpr double AS_G = 60, AS_Y = 76;   // soldiers
constexpr double KOM_G = 66, KOM_Y = 82; // commanders

constexpr std::array<BirimAnimasyonSatiri, 33> SATIRLAR = {{
    {"azap", G::Genel, 4, 6, 0.105, 0.105, "osmanlı azap askeri/azap yürüme/azap_yurume{n}_clean.png",
     "osmanlı azap askeri/azap saldırı/azap_saldiri{n}_clean.png",
     "osmanlı azap askeri/azap ölme/azap_olme_clean.png", "osmanli", R::Asker, AS_G, AS_Y},
    {"okcu", G::Genel, 8, 6, 0.08, 0.08, "osmanlı yaya okçu/yürüme/okcu yürüme{n}.png",
     "osmanlı yaya okçu/saldırı/okcu saldırı{n}.png", "osmanlı yaya okçu/ölme/okcu olme.png", "osmanli",
     R::Asker, AS_G, AS_Y},
    {"akinci", G::Genel, 5, 6, 0.115, 0.115, "akinci_sprites_temiz/yürüme/akinci_yurume_{n}.png",
     "akinci_sprites_temiz/saldırı/akinci_saldiri_{n}.png", "akinci_sprites_temiz/ölme/akinci_bayilma.png",
     "osmanli", R::Komutan, KOM_G, KOM_Y},
    {"tokatci", G::Genel, 4, 6, 0.08, 0.08, ORTAK_YURUME, ORTAK_SALDIRI, ORTAK_OLUM, "osmanli", R::Komutan,
     KOM_G, KOM_Y},
    {"atli_okcu", G::Genel, 4, 6, 0.075, 0.075, ORTAK_YURUME, ORTAK_SALDIRI, ORTAK_OLUM, "osmanli",
     R::Komutan, KOM_G, KOM_Y},
    {"ork_milisi", G::Milis, 4, 6, 0.315, 0.315, {}, {}, {}, "ork", R::Asker, AS_G, AS_Y},
    {"ork_okcu", G::Genel, 6, 6, 0.09, 0.09, "OKÇU ORK ASKERİ/YURUME/ork okcu yurume{n}.png",
     "OKÇU ORK ASKERİ/SALDIRI/ork okcu saldiri{n}.png", "OKÇU ORK ASKERİ/OLME/ork okcu olme.png", "ork",
     R::Asker, AS_G, AS_Y},
    {"zirhli_ork", G::Genel, 4, 5, 0.12, 0.12, ORTAK_YURUME, ORTAK_SALDIRI, ORTAK_OLUM, "ork", R::Komutan,
     KOM_G, KOM_Y},
    {"atli_ork", G::Genel, 4, 6, 0.08, 0.08, ORTAK_YURUME, ORTAK_SALDIRI, ORTAK_OLUM, "ork", R::Komutan,
     KOM_G, KOM_Y},
    {"tecrubeli_ork", G::Genel, 4, 6, 0.09, 0.09, ORTAK_YURUME, ORTAK_SALDIRI, ORTAK_OLUM, "ork", R::Komutan,
     KOM_G, KOM_Y},
    {"mizrakli_elf", G::Genel, 4, 6, 0.08, 0.08, ELF_YURUME, ELF_SALDIRI, "{t}/olum/{t}_uyuma.png", "elf",
     R::Asker, AS_G, AS_Y},
    {"okcu_elf", G::Genel, 4, 6, 0.08, 0.08, ELF_YURUME, ELF_SALDIRI, "{t}/olum/{t}_uyuma.png", "elf",
     R::Asker, AS_G, AS_Y},
    {"yasli_agac", G::Genel, 3, 4, 0.06, 0.06, ELF_YURUME, ELF_SALDIRI, "{t}/olme/{t}_uyuma.png", "elf",
     R::Komutan, 70, 88},
    {"karanlik_elf", G::Genel, 4, 6, 0.08, 0.08, ELF_YURUME, ELF_SALDIRI, "{t}/olme/{t}_uyuma.png", "elf",
     R::Komutan, KOM_G, KOM_Y},
    {"iskelet_savasci", G::Genel, 4, 6, 0.08, 0.08, ISKELET_YURUME, ISKELET_SALDIRI, ISKELET_OLUM,
     "nekromans", R::Asker, AS_G, AS_Y},
    {"iskelet_okcu", G::Genel, 4, 6, 0.08, 0.08, ISKELET_YURUME, ISKELET_SALDIRI, ISKELET_OLUM, "nekromans",
     R::Asker, AS_G, AS_Y},
    {"olu_saman", G::Genel, 4, 6, 0.075, 0.075,
     "olu_saman_oyun_hazir/olu_saman_oyun_hazir/yurume/olu_saman_yurume_{n}.png",
     "olu_saman_oyun_hazir/olu_saman_oyun_hazir/saldiri/olu_saman_saldiri_{n}.png",
     "olu_saman_oyun_hazir/olu_saman_oyun_hazir/uyuma/olu_saman_uyuma_1.png", "nekromans", R::Komutan, KOM_G,
     KOM_Y},
    {"ruh_emici", G::Genel, 4, 6, 0.072, 0.072, "ruh_emici_oyun_hazir/yurume/ruh_emici_yurume_{n}.png",
     "ruh_emici_oyun_hazir/saldiri/ruh_emici_saldiri_{n}.png",
     "ruh_emici_oyun_hazir/uyuma/ruh_emici_uyuma_1.png", "nekromans", R::Komutan, KOM_G, KOM_Y},
    {"dehset_lordu", G::Genel, 4, 6, 0.067, 0.067, DEHSET_YURUME, DEHSET_SALDIRI, DEHSET_OLUM, "nekromans",
     R::Komutan, KOM_G, KOM_Y},
    {"kor_iblisi", G::Iblis, 4, 6, 0.07, 0.07, IBLIS_YURUME, IBLIS_SALDIRI, IBLIS_OLUM, "iblis", R::Asker,
     AS_G, AS_Y},
    {"kan_pencesi", G::Iblis, 4, 6, 0.072, 0.072, IBLIS_YURUME, IBLIS_SALDIRI, IBLIS_OLUM, "iblis", R::Asker,
     AS_G, AS_Y},
    {"kul_aticisi", G::Iblis, 4, 6, 0.074, 0.074, IBLIS_YURUME, IBLIS_SALDIRI, IBLIS_OLUM, "iblis",
     R::Komutan, KOM_G, KOM_Y},
    {"gunah_tasiyicisi", G::Iblis, 4, 6, 0.06, 0.06, IBLIS_YURUME, IBLIS_SALDIRI, IBLIS_OLUM, "iblis",
     R::Komutan, KOM_G, KOM_Y},
    {"azap_lordu", G::Iblis, 4, 6, 0.058, 0.058, DEHSET_YURUME, DEHSET_SALDIRI, DEHSET_OLUM, "iblis",
     R::Komutan, KOM_G, KOM_Y},
    {"kizilkan_kobra_yilani", G::KobraBoss, 1, 1, 0.212, 0.175, KIZILKAN_KOBRA_YILANI_DOSYASI,
     KIZILKAN_KOBRA_YILANI_DOSYASI, KIZILKAN_KOBRA_YILANI_DOSYASI, "hayvan", R::Boss, 104, 132},
    {"kucuk_kobra", G::KucukKobra, 4, 5, 0.075, 0.075, "kucuk_kobra_oyun_hazir/kucuk_kobra_yurume_{n}.png",
     "kucuk_kobra_oyun_hazir/kucuk_kobra_saldiri_{n}.png", "kucuk_kobra_oyun_hazir/kucuk_kobra_uyuma.png",
     "hayvan", R::Asker, 52, 58},
    {"kizilkan_aslan", G::HayvanBoss, 4, 5, 0.075, 0.075, "kızılkan aslan/yurume/aslan_yurume_{n}.png",
     "kızılkan aslan/saldiri/aslan_saldiri_{n}.png", "kızılkan aslan/olum/aslan_uyuma.png", "hayvan", R::Boss,
     84, 96},
    {"kizilkan_domuz", G::HayvanBoss, 4, 5, 0.085, 0.085, HAYVAN_YURUME, HAYVAN_SALDIRI, HAYVAN_OLUM,
     "hayvan", R::Boss, 84, 92},
    {"kizilkan_goril", G::HayvanBoss, 4, 5, 0.075, 0.075, HAYVAN_YURUME, HAYVAN_SALDIRI, HAYVAN_OLUM,
     "hayvan", R::Boss, 84, 96},
    {"kucuk_maymun", G::HayvanBoss, 4, 5, 0.05, 0.05, HAYVAN_YURUME, HAYVAN_SALDIRI, HAYVAN_OLUM, "hayvan",
     R::Asker, 46, 54},
    {"kizilkan_karinca", G::HayvanBoss, 4, 5, 0.055, 0.055, HAYVAN_YURUME, HAYVAN_SALDIRI, HAYVAN_OLUM,
     "hayvan", R::Boss, 50, 56},
    {"ingiliz_okcusu", G::Baskinci, 4, 6, 0.075, 0.075, BASKIN_YURUME, BASKIN_SALDIRI, BASKIN_OLUM, "ingiliz",
     R::Asker, AS_G, AS_Y},
    {"fransiz_atlisi", G::Baskinci, 4, 6, 0.075, 0.075, BASKIN_YURUME, BASKIN_SALDIRI, BASKIN_OLUM, "fransiz",
     R::Komutan, KOM_G, KOM_Y},
}};

// Pairs a chapter boss key with the key of the table row whose pictures it borrows.
struct Esleme
{
    std::string_view boss;
    std::string_view karsilik;
};

// Each right-hand key must exist in SATIRLAR, or the boss's plan comes back without a row. Bosses
// that have a row of their own, such as kizilkan_aslan, do not belong here.
constexpr std::array<Esleme, 5> BOLUM_BOSSLARI = {{
    {"kizilkan_azap", "azap"},
    {"kizilkan_okcu", "okcu"},
    {"kizilkan_akinci", "akinci"},
    {"kizilkan_tokatci", "tokatci"},
    {"kizilkan_atli_okcu", "atli_okcu"},
}};

// Replaces every occurrence in place. The search resumes after the inserted text, so a replacement
// that itself contains the searched text is not expanded again. The searched text must not be
// empty, since an empty one is found at every position and the loop would not end.
void degistir(std::string& metin, std::string_view ne, std::string_view ile)
{
    for (std::size_t i = metin.find(ne); i != std::string::npos; i = metin.find(ne, i + ile.size()))
        metin.replace(i, ne.size(), ile);
}

// Builds one resource path from a template. A template without {n} ignores the number, which is
// why death pictures can be asked for with any n.
std::string yol_yap(std::string_view kalip, std::string_view tur, int n)
{
    std::string yol(kalip);
    degistir(yol, "{t}", tur);
    degistir(yol, "{n}", std::to_string(n));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A template that already starts with the castle background folder is a full path and
    // must not get the unit folder in front.
    if (yol.rfind(ARKA_PLAN_KALE_KLASORU, 0) == 0)
        return yol;
    return std::string(ASKER_HAREKETLERI_KLASORU) + yol;
}

} // namespace

// The view points at a constant table with static lifetime, so it stays valid for the whole run
// and the caller owns nothing.
std::span<const BirimAnimasyonSatiri> birim_animasyon_satirlari()
{
    return SATIRLAR;
}

// Exact, case-sensitive search from the top; if a key were listed twice, the first row would win.
// Chapter boss keys are not translated here, so callers holding one must go through kare_turu_al
// first, as birim_animasyon_plani does.
const BirimAnimasyonSatiri* birim_animasyon_satiri(std::string_view tur)
{
    for (const BirimAnimasyonSatiri& s : SATIRLAR) {
        if (s.tur == tur)
            return &s;
    }
    return nullptr;
}

// An unmapped key is returned as the caller's own view, not as a copy. The text behind tur must
// therefore outlive the result.
std::string_view kare_turu_al(std::string_view tur)
{
    for (const Esleme& e : BOLUM_BOSSLARI) {
        if (e.boss == tur)
            return e.karsilik;
    }
    return tur;
}

// The comparison is exact, so "Saldiri" with a capital falls through to the walk just like an
// unknown word.
AnimasyonTipi animasyon_tipini_coz(std::string_view tip)
{
    if (tip == "saldiri")
        return AnimasyonTipi::Saldiri;
    if (tip == "olum" || tip == "uyuma")
        return AnimasyonTipi::Olum;
    return AnimasyonTipi::Yurume;
}

// Gives the one standard name of each kind, and animasyon_tipini_coz turns that name back into the
// same kind. The trip the other way can change the word: "uyuma" is read as Olum and comes back as
// "olum".
std::string_view animasyon_tipi_adi(AnimasyonTipi tip)
{
    switch (tip) {
    case AnimasyonTipi::Saldiri:
        return "saldiri";
    case AnimasyonTipi::Olum:
        return "olum";
    case AnimasyonTipi::Yurume:
        break;
    }
    return "yurume";
}

std::vector<std::string> birim_resim_yollari(const BirimAnimasyonSatiri& satir, AnimasyonTipi tip)
{
    // The militia row has empty templates. Without this exit yol_yap would return the bare unit
    // folder as if it were a picture.
    if (satir.grup == AnimasyonGrubu::Milis)
        return {};
    // Tested before the switch so that attack and death requests also get the single still.
    if (satir.grup == AnimasyonGrubu::KobraBoss)
        return {yol_yap(satir.yurume, satir.tur, 1)};
    switch (tip) {
    case AnimasyonTipi::Yurume:
        return {yol_yap(satir.yurume, satir.tur, 1), yol_yap(satir.yurume, satir.tur, 2)};
    case AnimasyonTipi::Saldiri:
        return {yol_yap(satir.saldiri, satir.tur, 1), yol_yap(satir.saldiri, satir.tur, 2)};
    case AnimasyonTipi::Olum:
        break;
    }
    // Death has one picture, and the death templates that get here hold no {n}, so the 1 has no
    // effect on the path.
    return {yol_yap(satir.olum, satir.tur, 1)};
}

// Resolves the key, finds the row, then fixes kind, speed, loop, look and pictures in that order,
// since the later steps read plan.tip. For "kizilkan_okcu" and "uyuma" the row is okcu and the
// kind Olum, giving one picture, speed 1.0, no loop, and mirroring by direction.
AnimasyonPlani birim_animasyon_plani(std::string_view tur, std::string_view tip)
{
    AnimasyonPlani plan;
    // The pointer refers into the static table, so the plan may be kept or copied freely without
    // the row going away.
    plan.satir = birim_animasyon_satiri(kare_turu_al(tur));
    // A plan without a row keeps its defaults, which look like a walk at speed 1.0 with no
    // pictures. Callers must test satir before using the rest.
    if (!plan.satir)
        return plan;
    const BirimAnimasyonSatiri& s = *plan.satir;
    // Whatever was asked, the cobra boss is planned as a walk, so its speed is the row's walk rate
    // and it loops, even for a death request.
    plan.tip = s.grup == AnimasyonGrubu::KobraBoss ? AnimasyonTipi::Yurume : animasyon_tipini_coz(tip);

    switch (plan.tip) {
    case AnimasyonTipi::Yurume:
        plan.hiz = s.yurume_hizi;
        plan.dongu = true;
        break;
    case AnimasyonTipi::Saldiri:
        plan.hiz = s.saldiri_hizi;
        plan.dongu = false;
        break;
    case AnimasyonTipi::Olum:
        // The table has no death rate, so a fixed value stands here; with one picture and no loop
        // it does not change which picture is shown.
        plan.hiz = 1.0;
        plan.dongu = false;
        break;
    }

    // The groups left out, KucukKobra, HayvanBoss and KobraBoss, keep the flag false. A new group
    // is not mirrored until it is added here.
    plan.yone_gore_aynala = s.grup == AnimasyonGrubu::Genel || s.grup == AnimasyonGrubu::Milis ||
                            s.grup == AnimasyonGrubu::Iblis || s.grup == AnimasyonGrubu::Baskinci;
    plan.hayvan_gorunumu = s.grup == AnimasyonGrubu::HayvanBoss;

    // Exactly one picture source is filled for a found row: hazir_set for the militia, resimler
    // for the rest. The kind is taken from plan.tip, not from the raw request, so both sources
    // agree with the speed and loop chosen above.
    if (s.grup == AnimasyonGrubu::Milis) {
        plan.hazir_set = plan.tip == AnimasyonTipi::Yurume    ? ORK_MILISI_YURUME_SETI
                         : plan.tip == AnimasyonTipi::Saldiri ? ORK_MILISI_SALDIRI_SETI
                                                              : ORK_MILISI_OLUM_SETI;
    } else {
        plan.resimler = birim_resim_yollari(s, plan.tip);
    }
    return plan;
}

} // namespace oyun
