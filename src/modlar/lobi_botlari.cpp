// The lobby bots in battle: their battle states, their spawning on their lanes and their energy.
#include "dunya/DenemeDunyasiServisi.hpp"
#include "sahne/zarvenik.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

namespace {

constexpr int BOT_MAX_ENERJI = 10;
constexpr int BOT_TEMEL_BASLANGIC_ENERJISI = 5;
constexpr int BOT_TEMEL_TUR_BASI_ENERJI = 2;
constexpr int BOT_TEMEL_HARCAMA_LIMITI = 25;
constexpr int BOT_HARCAMA_LIMITI_ADIMI = 5;
constexpr int KALE_GIRIS_KONUMU = 1;
constexpr int PORTAL_GIRIS_KONUMU = 13;
// A garrison level raises the star every four levels and the three fight stats by 10 % a level above 1.
constexpr int GARNIZON_YILDIZ_ADIMI = 4;
constexpr int GARNIZON_TEKNO_ADIMI = 10;

// The technology levels a bot's unit takes at its spawn.
constexpr std::array<const char*, 3> SAVAS_TEKNOLOJILERI = {"can", "hasar", "zirh"};

int tam(const motor::Dictionary& kayit, std::string_view anahtar, std::int64_t varsayilan)
{
    return static_cast<int>(kayit.get_int(anahtar, varsayilan));
}

// A text of the record without a copy (empty for a missing key or another type); valid while the record
// keeps that value.
std::string_view metin(const motor::Dictionary& kayit, std::string_view anahtar)
{
    const motor::Variant* deger = kayit.find(anahtar);
    return deger ? deger->as_string_view() : std::string_view();
}

// The record stored under the key, or null: a missing key makes no empty record.
const motor::Variant* kayit_bul(const motor::Dictionary& kayit, std::string_view anahtar)
{
    const motor::Variant* deger = kayit.find(anahtar);
    return deger && deger->is_dictionary() ? deger : nullptr;
}

} // namespace

void Zarvenik::_test_bot_savas_durumlarini_hazirla()
{
    test_bot_savas_durumlari = motor::Dictionary();
    for (const motor::Variant& deger : aktif_test_lobisi.get_array("uyeler")) {
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary uye = deger.as_dictionary();
        if (!uye.get_bool("bot"))
            continue;
        const motor::Dictionary kisisel = uye.get_dictionary("teknolojiler");
        const motor::Dictionary klan = uye.get_dictionary("klan_teknolojileri");
        const std::string takim = uye.get_string("takim", "saldiran");
        const int enerji =
            std::min(BOT_MAX_ENERJI, BOT_TEMEL_BASLANGIC_ENERJISI + tam(kisisel, "baslangic_enerjisi", 0) +
                                         tam(klan, "klan_baslangic_enerjisi", 0));
        motor::Variant kimlik = uye.get("profil_id");
        if (kimlik.is_null())
            kimlik = "bot";
        test_bot_savas_durumlari.set(
            kimlik,
            motor::Dictionary{
                {"uye", uye.duplicate(true)},
                {"taraf", takim == "saldiran" ? "kale" : "portal"},
                {"enerji", enerji},
                {"max_enerji", BOT_MAX_ENERJI},
                {"harcanan", 0},
                {"harcama_limiti",
                 BOT_TEMEL_HARCAMA_LIMITI + BOT_HARCAMA_LIMITI_ADIMI * tam(klan, "max_enerji_kullanimi", 0)},
                {"duzen_indexi", 0},
                {"tur_basi_enerji", BOT_TEMEL_TUR_BASI_ENERJI + tam(kisisel, "tur_basi_enerji", 0)},
                {"bekleyen_asker_turu", ""},
            });
    }
}

void Zarvenik::_test_bot_askerlerini_cikar(const std::string& taraf)
{
    const bool portal_tarafi = taraf == "portal";
    const int giris = portal_tarafi ? PORTAL_GIRIS_KONUMU : KALE_GIRIS_KONUMU;
    // A "pvp" defender and both sides of a duel enter on a random free lane, not on their seat's lane.
    const bool rastgele_serit = kale_duello_modu || (test_savas_turu == "pvp" && portal_tarafi);

    // The world's runner plays thousands of duels: the states are read in place, and nothing here makes a
    // record it would throw away. No spawn hook adds or removes a bot state.
    for (const auto& [kimlik, deger] : test_bot_savas_durumlari) {
        (void)kimlik;
        if (oyun_bitti)
            return;
        if (!deger.is_dictionary())
            continue;
        motor::Dictionary durum = deger.as_dictionary();
        if (metin(durum, "taraf") != taraf)
            continue;
        const motor::Variant* uye_degeri = kayit_bul(durum, "uye");
        const motor::Dictionary uye = uye_degeri ? uye_degeri->as_dictionary() : motor::Dictionary();

        int slot = tam(uye, "slot", 1);
        if (rastgele_serit) {
            std::vector<int> bos_seritler;
            for (int s = 1; s <= aktif_savas_slot_sayisi; ++s) {
                if (!_slot_dolu_mu(s, giris))
                    bos_seritler.push_back(s);
            }
            if (bos_seritler.empty())
                continue;
            _kale_duello_karistir(bos_seritler);
            slot = bos_seritler.front();
        } else if (_slot_dolu_mu(slot, giris)) {
            continue;
        }

        std::string secim(metin(durum, "bekleyen_asker_turu"));
        if (secim.empty()) {
            // A duel side opens its aura once; after that the aura is no unit to choose.
            const bool aura_acik = kale_duello_modu && kale_duello_aura.has(taraf);
            const int sinir =
                std::min(tam(durum, "max_enerji", BOT_MAX_ENERJI),
                         tam(durum, "harcama_limiti", BOT_TEMEL_HARCAMA_LIMITI) - tam(durum, "harcanan", 0));
            const motor::Array acik = uye.get_array("acik_askerler");
            std::vector<std::string_view> uygun;
            uygun.reserve(acik.size());
            for (const motor::Variant& v : acik) {
                const std::string_view tur = v.as_string_view();
                if (tur.empty() || (aura_acik && tur == "elf_aurasi"))
                    continue;
                if (_asker_enerji_maliyetini_al(std::string(tur)) <= sinir)
                    uygun.push_back(tur);
            }
            if (uygun.empty())
                continue;
            if (const motor::Variant* duzen = uye.find("asker_duzeni"); duzen && duzen->is_array()) {
                // The race's roster, or for a side without one (the garrison) its own open units.
                motor::Array liste;
                if (const Ordu* ordu = irk_ordusu_bul(metin(uye, "irk"))) {
                    for (const std::string_view tur : ordu->birlikler)
                        liste.push_back(std::string(tur));
                } else {
                    liste = acik;
                }
                motor::Array secilebilir;
                for (const std::string_view tur : uygun)
                    secilebilir.push_back(std::string(tur));
                const motor::Dictionary sonuc = DenemeDunyasiServisi::duzenden_sec(
                    duzen->as_array(), durum.get_int("duzen_indexi", 0), liste, secilebilir);
                durum.set("duzen_indexi", sonuc.get_int("index"));
                secim = sonuc.get_string("asker");
            } else {
                // The same swaps as shuffling the units themselves, done on their places.
                std::vector<int> sira(uygun.size());
                for (std::size_t i = 0; i < sira.size(); ++i)
                    sira[i] = static_cast<int>(i);
                _kale_duello_karistir(sira);
                secim = std::string(uygun[static_cast<std::size_t>(sira.front())]);
            }
            if (secim.empty())
                secim = std::string(uygun.front());
            durum.set("bekleyen_asker_turu", secim);
        }

        const int maliyet = _asker_enerji_maliyetini_al(secim);
        const int enerji = tam(durum, "enerji", 0);
        if (maliyet > enerji)
            continue;
        durum.set("enerji", enerji - maliyet);
        durum.set("harcanan", tam(durum, "harcanan", 0) + maliyet);
        durum.set("bekleyen_asker_turu", "");

        int yildiz = 1;
        if (const motor::Variant* gelisimler = kayit_bul(uye, "asker_gelisimleri")) {
            if (const motor::Variant* gelisim = kayit_bul(gelisimler->as_dictionary(), secim))
                yildiz = tam(gelisim->as_dictionary(), "yildiz", 1);
        }
        if (kale_duello_modu && secim == "elf_aurasi") {
            _kale_duello_aura_ac(taraf, yildiz);
            continue;
        }
        // The spawn reads the three fight levels; the field is refilled in place for every bot unit.
        aktif_bot_teknolojileri.clear();
        if (const int garnizon = tam(uye, "garnizon_seviyesi", 0); garnizon > 0) {
            yildiz = std::clamp((garnizon + GARNIZON_YILDIZ_ADIMI - 1) / GARNIZON_YILDIZ_ADIMI, 1, 3);
            const int yuzde = (garnizon - 1) * GARNIZON_TEKNO_ADIMI;
            for (const char* alan : SAVAS_TEKNOLOJILERI)
                aktif_bot_teknolojileri.set(alan, yuzde);
        } else if (const motor::Variant* teknolojiler = kayit_bul(uye, "teknolojiler")) {
            const motor::Dictionary seviyeler = teknolojiler->as_dictionary();
            for (const char* alan : SAVAS_TEKNOLOJILERI) {
                if (const motor::Variant* seviye = seviyeler.find(alan))
                    aktif_bot_teknolojileri.set(alan, *seviye);
            }
        }
        test_botu_asker_cikariyor = true;
        _asker_cikar(secim, slot, taraf, yildiz);
        test_botu_asker_cikariyor = false;
        aktif_bot_teknolojileri.clear();
    }
}

void Zarvenik::_test_bot_enerjilerini_arttir()
{
    for (const auto& [kimlik, deger] : test_bot_savas_durumlari) {
        (void)kimlik;
        if (!deger.is_dictionary())
            continue;
        motor::Dictionary durum = deger.as_dictionary();
        const int enerji = tam(durum, "enerji", 0) + tam(durum, "tur_basi_enerji", BOT_TEMEL_TUR_BASI_ENERJI);
        durum.set("enerji", std::min(tam(durum, "max_enerji", BOT_MAX_ENERJI), enerji));
    }
    // A shown duel that a bot has taken over shows the left bot's energy as the player's.
    if (!kale_duello_modu || !kale_duello_otomatik || kale_duello_hizli)
        return;
    const motor::Variant* sol =
        test_bot_savas_durumlari.find(kale_duello_mac.get_dictionary("sol").get("bot_id"));
    if (!sol || !sol->is_dictionary())
        return;
    const motor::Dictionary durum = sol->as_dictionary();
    mevcut_enerji = tam(durum, "enerji", 0);
    savasta_kullanilan_enerji = tam(durum, "harcanan", 0);
    _enerji_gorunumunu_guncelle();
}

} // namespace oyun
