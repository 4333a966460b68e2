// The world rules service: the world record, the Turkish-time clock, the event loop that advances the
// world, castle ownership and registration, daily attempts, the race clans and the world's messages.
#pragma once

#include "dunya/DenemeDunyasiVerisi.hpp"
#include "motor/variant.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oyun {

class AylikBaskinServisi;

// A name-value pair of the service's constant tables.
struct DunyaSabiti
{
    std::string_view anahtar;
    std::int64_t deger;
};

class DenemeDunyasiServisi
{
public:
    // The clans' races, in this order.
    static constexpr std::array<std::string_view, 4> IRKLAR = {"ork", "elf", "iblis", "nekromans"};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> KLAN_ADLARI = {{
        {"ork", "Bozkurt Ocağı"},
        {"elf", "Ay Ormanı"},
        {"iblis", "Kızıl Küller"},
        {"nekromans", "Gece Nöbeti"},
    }};
    // Default daily attempt limits ("asi" has its own default, see limit()).
    static constexpr std::array<DunyaSabiti, 4> LIMITLER = {{
        {"hikaye", 10},
        {"devriye", 10},
        {"boss", 5},
        {"arena", 5},
    }};
    static constexpr std::int64_t ASI_VARSAYILAN_LIMITI = 5;
    // Personal technology levels of a fresh profile.
    static constexpr std::array<DunyaSabiti, 6> KISISEL = {{
        {"can", 0},
        {"hasar", 0},
        {"zirh", 0},
        {"devriye_odul", 0},
        {"baslangic_enerjisi", 0},
        {"tur_basi_enerji", 0},
    }};
    // Clan technology levels of a new clan, in this order.
    static constexpr std::array<DunyaSabiti, 10> KLAN = {{
        {"uye_kapasitesi", 3},
        {"casusluk", 0},
        {"tekno_maliyet_azaltma", 0},
        {"tekno_sure_azaltma", 0},
        {"klan_savunma_gucu", 0},
        {"klan_savunma_saldirisi", 0},
        {"klan_hucum_saldirisi", 0},
        {"klan_hucum_savunmasi", 0},
        {"max_enerji_kullanimi", 0},
        {"klan_baslangic_enerjisi", 0},
    }};
    static constexpr std::int64_t TR_FARK = 10800;
    static constexpr std::int64_t GUN_SANIYE = 86400;
    static constexpr int KALE_KAPASITE = 750;
    static constexpr int MESAJ_SINIRI = 300;
    static constexpr std::size_t MESAJ_UZUNLUGU = 300;
    // The local player's id everywhere in the world.
    static constexpr std::string_view YEREL_OYUNCU = "yerel_oyuncu";
    // The monthly raid rules, reached by the battle scene and the map through the service.
    using AYLIK = AylikBaskinServisi;

    // The registration messages (Turkish; the map translates them when it shows them).
    static constexpr std::string_view KAYIT_SAATI_DISI = "Kayıt: Pazartesi / Perşembe, TR 16.00–17.00.";
    static constexpr std::string_view KAYIT_BASKIN_SURUYOR = "Aylık baskın sürerken kale seferine kayıt alınmaz.";
    static constexpr std::string_view KAYIT_UYGUN_DEGIL = "Bu kaleye bağlı bir ırk kalen olmalı.";
    static constexpr std::string_view KAYIT_ZATEN_KAYITLI = "Zaten kayıtlısın: ";
    static constexpr std::string_view KAYIT_SINIR_DOLU = "Irk kayıt sınırı dolu: 750.";
    static constexpr std::string_view KAYIT_ALINDI =
        "Kaydın alındı. Komutan hazırlığı 17.00–17.05; savaş 17.05'te.";
    static constexpr std::string_view SOHBET_BOT_YOK = "Bu isimde bot yok. Oyuncular listesindeki tam adı kullan.";

    DenemeDunyasiServisi() = default;
    virtual ~DenemeDunyasiServisi() = default;

    // The world record; saved whole as the world file.
    motor::Dictionary dunya;
    std::span<const KaleSatiri> kaleler;
    std::vector<Yol> baglantilar;
    std::span<const Ordu> ordular;

    void kur(std::span<const Ordu> ordu_listesi, std::span<const KaleSatiri> kale_tablosu,
             std::vector<Yol> yollar);
    // Builds a new world record created at `simdi` and makes it the record.
    motor::Dictionary yeni_dunya(std::int64_t simdi);
    // Advances the world to `simdi`; true when anything changed.
    bool ilerlet(std::int64_t simdi);

    // ---- Turkish clock ----
    static std::int64_t gun_no(std::int64_t t);
    static std::string tarih(std::int64_t t);
    // 0 Sunday ... 6 Saturday.
    static int hafta_gunu(std::int64_t gun);
    static bool kale_gunu(std::int64_t gun);
    // 00:00 Turkish time of the day, in Unix seconds.
    static std::int64_t gun_baslangici(std::int64_t gun);
    static std::int64_t kayit_acilis(std::int64_t gun);
    static std::int64_t kayit_kapanis(std::int64_t gun);
    static std::int64_t savas_saati(std::int64_t gun);
    // The day number of the week's Monday (the garrison's week key).
    static std::int64_t hafta_anahtari(std::int64_t gun);
    // {acik, faz, kalan, savas} of the next campaign.
    static motor::Dictionary kayit_durumu(std::int64_t simdi);
    // The present moment in whole Unix seconds, by the injectable clock.
    static std::int64_t simdi();

    // ---- Campaigns, castles, registration ----
    motor::Dictionary _sefer_al(std::int64_t gun);
    const KaleSatiri* _kale_al(std::string_view kimlik) const;
    std::string kale_sahibi(std::string_view kimlik) const;
    // Whether the race may register at the castle; a running raid is judged at `an`.
    bool kale_uygun(std::string_view kimlik, std::string_view irk, std::int64_t an) const;
    bool kale_uygun(std::string_view kimlik, std::string_view irk) const { return kale_uygun(kimlik, irk, simdi()); }
    // The castles joined by road to the castle.
    const std::vector<std::string>& komsular(std::string_view kimlik) const;
    std::string kaleye_kaydet(std::string_view kale_id, const motor::Dictionary& oyuncu, std::int64_t simdi);
    void _seferi_sonuclandir(std::int64_t gun);

    // ---- Daily attempts ----
    int limit(std::string_view tur) const;
    int oyuncu_hak_kalan(std::string_view tur, std::int64_t simdi) const;
    bool oyuncu_deneme_baslat(std::string_view tur, std::int64_t simdi);

    // ---- Clans ----
    static std::int64_t klan_maliyet(std::string_view tekno, std::int64_t seviye);
    static int klan_sinir(std::string_view tekno);
    static std::string_view klan_adi(std::string_view irk);
    bool klan_gelistir(std::string_view irk, std::string_view tekno);

    // ---- Messages ----
    void mesaj_ekle(std::string_view kanal, std::string_view irk, std::string_view ad, std::string_view metin,
                    std::int64_t zaman, std::string_view hedef = {});
    virtual std::string sohbet(std::string_view kanal, std::string_view metin, std::string_view hedef,
                               std::int64_t simdi);

    // ---- Computer players: the world keeps none ----
    bool eski_botlari_temizle();
    motor::Array arena_adaylari(int arena_grubu, std::string_view haric = {}) const;
    motor::Dictionary bot_al(std::string_view kimlik) const;
    bool bot_boss_hakki_var(const motor::Dictionary& oyuncu, std::int64_t zaman) const;
    bool bot_boss_baslat(std::string_view kimlik, std::string_view bilet, std::int64_t zaman);
    void bot_boss_bitir(std::string_view kimlik, std::string_view bilet, bool kazandi, int zorluk);
    // The army-order picker of bots: {asker, index}.
    static motor::Dictionary duzenden_sec(const motor::Array& duzen, std::int64_t index,
                                          const motor::Array& irk_askerleri, const motor::Array& uygun);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> komsu_tablosu;
};

} // namespace oyun
