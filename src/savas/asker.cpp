// By-name access to the soldier record's keys: one table from key to field.
#include "savas/asker.hpp"

#include <array>
#include <cmath>
#include <variant>

namespace oyun {

namespace {

using Uye = std::variant<int Asker::*, bool Asker::*, double Asker::*, std::string Asker::*,
                         std::int64_t Asker::*, std::optional<int> Asker::*, std::optional<double> Asker::*,
                         std::optional<bool> Asker::*, motor::Variant Asker::*,
                         std::vector<KulYanigi> Asker::*, motor::Weak<motor::CanvasItem> Asker::*,
                         motor::Weak<motor::Label> Asker::*, motor::Weak<motor::ColorRect> Asker::*>;

// One row of the table. The member pointer's type, held in the variant, decides how the field is
// read and which values it accepts.
struct AlanGirdisi
{
    std::string_view ad;
    Uye uye;
};

// Builds the key from the member's own name, so ALAN(can) yields "can" with &Asker::can. Renaming
// a field therefore also renames its key for everyone who uses the by-name functions.
#define ALAN(AD)                                                                                             \
    AlanGirdisi                                                                                              \
    {                                                                                                        \
#AD, &Asker::AD                                                                                      \
    }

// The row order is the order of the key list and of the dictionary export. A new field needs a row
// here; without one its name counts as unknown and its value lands in diger_alanlar instead of the
// field.
const std::array ALANLAR{
    ALAN(tur),
    ALAN(taraf),
    ALAN(slot),
    ALAN(konum),
    ALAN(yon),
    ALAN(can),
    ALAN(max_can),
    ALAN(hasar),
    ALAN(zirh),
    ALAN(menzil),
    ALAN(hareket),
    ALAN(karsi_saldiri),
    ALAN(ikon),
    ALAN(label),
    ALAN(can_yazisi),
    ALAN(can_bar),
    ALAN(yildiz_yazisi),
    ALAN(yildiz),
    ALAN(ozel_tur_sayaci),
    ALAN(atli_ilk_saldiri),
    ALAN(ilk_saldiri_menzili),
    ALAN(ilk_saldiri_yapti),
    ALAN(zirh_yok_sayar),
    ALAN(kaos_hasar),
    ALAN(viking_ofke_turu),
    ALAN(elf_cift_vurus_ihtimali),
    ALAN(gecici_elf_kritik),
    ALAN(gecici_hasar_katsayisi),
    ALAN(elf_aurasi_zirh_bonus),
    ALAN(aura_gorseli),
    ALAN(duello_aura_zirh),
    ALAN(oluyor),
    ALAN(korku_turu),
    ALAN(hareket_kilit_turu),
    ALAN(dehset_turu),
    ALAN(aslan_av_hali_baslama_turu),
    ALAN(aslan_av_hali_bitis_turu),
    ALAN(kobra_zehirli),
    ALAN(kobra_zehir_hasari),
    ALAN(kobra_tur_sayaci),
    ALAN(kul_kaynak_kimligi),
    ALAN(kul_yaniklari),
    ALAN(gunah_olumu_sayildi),
    ALAN(domuz_5_tur_hasari),
    ALAN(domuz_yansitma_hasari_kaydet),
    ALAN(zirhli_dongu_hasari),
    ALAN(zirhli_tur_sayaci),
    ALAN(network_id),
    ALAN(ag_animasyon),
};

#undef ALAN

// Has to stay below ALANLAR, because objects in one source file are initialised from top to
// bottom. The views point at string literals, so they stay valid for the whole run.
const std::array<std::string_view, ALANLAR.size()> ADLAR = [] {
    std::array<std::string_view, ALANLAR.size()> adlar{};
    for (std::size_t i = 0; i < ALANLAR.size(); ++i)
        adlar[i] = ALANLAR[i].ad;
    return adlar;
}();

// Compares the exact text, row by row. Null means that the key has no field; otherwise the pointer
// leads into the constant table and stays valid.
const AlanGirdisi* girdi_bul(std::string_view ad)
{
    for (const auto& g : ALANLAR) {
        if (g.ad == ad)
            return &g;
    }
    return nullptr;
}

template <class T> constexpr bool dugum_mu = false;
template <class T> constexpr bool dugum_mu<motor::Weak<T> Asker::*> = true;

// A whole number from an int or a real without fraction.
std::optional<std::int64_t> tam_sayi(const motor::Variant& d)
{
    if (d.is_int())
        return d.as_int();
    if (d.is_float()) {
        const double f = d.as_float();
        // The finite test comes first because infinity equals its own floor. The bounds keep the
        // cast within 64 bits, where an out-of-range real would be undefined behaviour. So 3.0
        // gives 3, while 3.5 and NaN give nothing.
        if (std::isfinite(f) && f == std::floor(f) && f >= -0x1p62 && f <= 0x1p62)
            return static_cast<std::int64_t>(f);
    }
    return std::nullopt;
}

// The counterpart of yaniklari_oku: the three key names must stay the same in both, or burns are
// lost on the way back.
motor::Array yaniklari_diziye(const std::vector<KulYanigi>& yaniklar)
{
    motor::Array dizi;
    for (const auto& y : yaniklar)
        dizi.push_back(motor::Dictionary{{"kaynak", y.kaynak}, {"temel", y.temel}, {"kademe", y.kademe}});
    return dizi;
}

// All or nothing: one element that is not a dictionary rejects the whole list. An empty array is
// valid and gives an empty list, which clears the unit's burns when written.
std::optional<std::vector<KulYanigi>> yaniklari_oku(const motor::Variant& d)
{
    if (!d.is_array())
        return std::nullopt;
    std::vector<KulYanigi> sonuc;
    for (const auto& oge : d.as_array()) {
        if (!oge.is_dictionary())
            return std::nullopt;
        const auto s = oge.as_dictionary();
        sonuc.push_back({s.get_int("kaynak"), static_cast<int>(s.get_int("temel")),
                         static_cast<int>(s.get_int("kademe"))});
    }
    return sonuc;
}

motor::Variant deger_al(const Asker& a, const Uye& uye)
{
    // The visitor is instantiated once for each member type, and "if constexpr" drops the branches
    // that don't fit. A plain if would not compile, since an int field can't be dereferenced like
    // an optional.
    return std::visit(
        [&](auto p) -> motor::Variant {
            using P = decltype(p);
            const auto& alan = a.*p;
            if constexpr (dugum_mu<P>) {
                return alan ? motor::Variant(alan.get()) : motor::Variant();
            } else if constexpr (std::is_same_v<P, std::vector<KulYanigi> Asker::*>) {
                return yaniklari_diziye(alan);
            } else if constexpr (std::is_same_v<P, std::optional<int> Asker::*> ||
                                 std::is_same_v<P, std::optional<double> Asker::*> ||
                                 std::is_same_v<P, std::optional<bool> Asker::*>) {
                // An absent optional reads as null, and deger_yaz turns null back into absent, so
                // the state survives a round trip.
                return alan ? motor::Variant(*alan) : motor::Variant();
            } else {
                return motor::Variant(alan);
            }
        },
        uye);
}

// Each branch checks the kind of the value before it touches the field, so a false result leaves
// the record as it was.
bool deger_yaz(Asker& a, const Uye& uye, const motor::Variant& d)
{
    return std::visit(
        [&](auto p) -> bool {
            using P = decltype(p);
            auto& alan = a.*p;
            if constexpr (dugum_mu<P>) {
                return false;
            } else if constexpr (std::is_same_v<P, int Asker::*> ||
                                 std::is_same_v<P, std::int64_t Asker::*>) {
                const auto n = tam_sayi(d);
                if (!n)
                    return false;
                // The field is bound by reference, so decltype names a reference type. It is
                // stripped to cast to the plain int or 64-bit type.
                alan = static_cast<std::remove_reference_t<decltype(alan)>>(*n);
                return true;
            } else if constexpr (std::is_same_v<P, double Asker::*>) {
                // Whole numbers are accepted too, so 2 can be written to a real field. The integer
                // branch above is stricter and refuses 2.5.
                if (!d.is_number())
                    return false;
                alan = d.as_float();
                return true;
            } else if constexpr (std::is_same_v<P, bool Asker::*>) {
                if (!d.is_bool())
                    return false;
                alan = d.as_bool();
                return true;
            } else if constexpr (std::is_same_v<P, std::string Asker::*>) {
                if (!d.is_string())
                    return false;
                alan = d.as_string();
                return true;
            } else if constexpr (std::is_same_v<P, std::optional<int> Asker::*>) {
                // Null is tested before the number check, which would otherwise refuse it and
                // leave no way to clear the field. The other optional kinds follow the same order.
                if (d.is_null()) {
                    alan.reset();
                    return true;
                }
                const auto n = tam_sayi(d);
                if (!n)
                    return false;
                alan = static_cast<int>(*n);
                return true;
            } else if constexpr (std::is_same_v<P, std::optional<double> Asker::*>) {
                if (d.is_null()) {
                    alan.reset();
                    return true;
                }
                if (!d.is_number())
                    return false;
                alan = d.as_float();
                return true;
            } else if constexpr (std::is_same_v<P, std::optional<bool> Asker::*>) {
                if (d.is_null()) {
                    alan.reset();
                    return true;
                }
                if (!d.is_bool())
                    return false;
                alan = d.as_bool();
                return true;
            } else if constexpr (std::is_same_v<P, std::vector<KulYanigi> Asker::*>) {
                // The list is parsed into a local first, so a malformed one leaves the present
                // burns in place.
                auto y = yaniklari_oku(d);
                if (!y)
                    return false;
                alan = std::move(*y);
                return true;
            } else {
                // The server's unit id, kept as sent.
                alan = d;
                return true;
            }
        },
        uye);
}

} // namespace

std::span<const std::string_view> asker_alan_adlari()
{
    return ADLAR;
}

bool asker_dugum_alani_mi(std::string_view ad)
{
    const auto* g = girdi_bul(ad);
    // The null test guards the visit: an unknown key answers false, just like a data field.
    return g && std::visit([](auto p) { return dugum_mu<decltype(p)>; }, g->uye);
}

// The table is asked first, so a key that has a field is never searched for in diger_alanlar.
motor::Variant asker_alani_al(const Asker& asker, std::string_view ad)
{
    if (const auto* g = girdi_bul(ad))
        return deger_al(asker, g->uye);
    return asker.diger_alanlar.get(ad);
}

bool asker_alani_yaz(Asker& asker, std::string_view ad, const motor::Variant& deger)
{
    // A refused value for a known key is reported as false and not stored in diger_alanlar, so one
    // name never has two values through this function.
    if (const auto* g = girdi_bul(ad))
        return deger_yaz(asker, g->uye, deger);
    asker.diger_alanlar.set(std::string(ad), deger);
    return true;
}

motor::Dictionary asker_sozluge_cevir(const Asker& asker)
{
    motor::Dictionary sozluk;
    for (const auto& g : ALANLAR) {
        if (std::visit([](auto p) { return dugum_mu<decltype(p)>; }, g.uye))
            continue;
        // Plain fields are exported even at their defaults, such as oluyor = false. Only null
        // values are dropped.
        auto deger = deger_al(asker, g.uye);
        // An absent optional (or an unset server id) is left out, as an absent key would be.
        if (deger.is_null())
            continue;
        sozluk.set(std::string(g.ad), std::move(deger));
    }
    // Added last, so an extra key with the same name as a field would replace the field's value in
    // the result. asker_alani_yaz prevents that by sending known names to their fields.
    for (const auto& [k, v] : asker.diger_alanlar)
        sozluk.set(k, v);
    return sozluk;
}

} // namespace oyun
