// The lobby bots in battle: their battle states, their spawning on their lanes and their energy.
#include "modlar/duzen_secimi.hpp"
#include "sahne/zarvenik.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <algorithm>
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

int tam(const motor::Dictionary& kayit, std::string_view anahtar, std::int64_t varsayilan)
{
    return static_cast<int>(kayit.get_int(anahtar, varsayilan));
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
        const int enerji = std::min(BOT_MAX_ENERJI, BOT_TEMEL_BASLANGIC_ENERJISI +
                                                        tam(kisisel, "baslangic_enerjisi", 0) +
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

    // A snapshot of the states: a spawn may run hooks that change the dictionary.
    const motor::Array durumlar = test_bot_savas_durumlari.values();
    for (const motor::Variant& deger : durumlar) {
        if (!deger.is_dictionary() || oyun_bitti)
            continue;
        motor::Dictionary durum = deger.as_dictionary();
        if (durum.get_string("taraf") != taraf)
            continue;
        const motor::Dictionary uye = durum.get_dictionary("uye");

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

        std::string secim = durum.get_string("bekleyen_asker_turu");
        if (secim.empty()) {
            // A duel side opens its aura once; after that the aura is no unit to choose.
            const bool aura_acik = kale_duello_modu && kale_duello_aura.has(taraf);
            const int sinir = std::min(tam(durum, "max_enerji", BOT_MAX_ENERJI),
                                       tam(durum, "harcama_limiti", BOT_TEMEL_HARCAMA_LIMITI) -
                                           tam(durum, "harcanan", 0));
            const motor::Array acik = uye.get_array("acik_askerler");
            std::vector<std::string> uygun;
            for (const motor::Variant& v : acik) {
                std::string tur = v.as_string();
                if (tur.empty() || (aura_acik && tur == "elf_aurasi"))
                    continue;
                if (_asker_enerji_maliyetini_al(tur) <= sinir)
                    uygun.push_back(std::move(tur));
            }
            if (uygun.empty())
                continue;
            if (const motor::Variant* duzen = uye.find("asker_duzeni"); duzen && duzen->is_array()) {
                // The race's roster, or for a side without one (the garrison) its own open units.
                std::vector<std::string_view> liste;
                if (const Ordu* ordu = irk_ordusu_bul(uye.get_string("irk")))
                    liste.assign(ordu->birlikler.begin(), ordu->birlikler.end());
                else
                    for (const motor::Variant& v : acik)
                        liste.push_back(v.as_string_view());
                const DuzenSecimi sonuc =
                    duzenden_sec(duzen->as_array(), durum.get_int("duzen_indexi", 0), liste, uygun);
                durum.set("duzen_indexi", sonuc.index);
                secim = sonuc.asker;
            } else {
                _kale_duello_karistir(uygun);
                secim = uygun.front();
            }
            if (secim.empty())
                secim = uygun.front();
            durum.set("bekleyen_asker_turu", secim);
        }

        const int maliyet = _asker_enerji_maliyetini_al(secim);
        const int enerji = tam(durum, "enerji", 0);
        if (maliyet > enerji)
            continue;
        durum.set("enerji", enerji - maliyet);
        durum.set("harcanan", tam(durum, "harcanan", 0) + maliyet);
        durum.set("bekleyen_asker_turu", "");

        int yildiz = tam(uye.get_dictionary("asker_gelisimleri").get_dictionary(secim), "yildiz", 1);
        if (kale_duello_modu && secim == "elf_aurasi") {
            _kale_duello_aura_ac(taraf, yildiz);
            continue;
        }
        motor::Dictionary teknolojiler = uye.get_dictionary("teknolojiler").duplicate();
        if (const int garnizon = tam(uye, "garnizon_seviyesi", 0); garnizon > 0) {
            yildiz = std::clamp((garnizon + GARNIZON_YILDIZ_ADIMI - 1) / GARNIZON_YILDIZ_ADIMI, 1, 3);
            const int yuzde = (garnizon - 1) * GARNIZON_TEKNO_ADIMI;
            for (const char* alan : {"can", "hasar", "zirh"})
                teknolojiler.set(alan, yuzde);
        }
        test_botu_asker_cikariyor = true;
        aktif_bot_teknolojileri = teknolojiler;
        _asker_cikar(secim, slot, taraf, yildiz);
        test_botu_asker_cikariyor = false;
        aktif_bot_teknolojileri = motor::Dictionary();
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
    const motor::Variant* sol = test_bot_savas_durumlari.find(kale_duello_mac.get_dictionary("sol").get("bot_id"));
    if (!sol || !sol->is_dictionary())
        return;
    const motor::Dictionary durum = sol->as_dictionary();
    mevcut_enerji = tam(durum, "enerji", 0);
    savasta_kullanilan_enerji = tam(durum, "harcanan", 0);
    _enerji_gorunumunu_guncelle();
}

} // namespace oyun
