// The battle scene Zarvenik: the running game's fields, module lookup and the forwarders to the nine modules.
#pragma once

#include "motor/audio.hpp"
#include "motor/controls.hpp"
#include "motor/rng.hpp"
#include "motor/sprite.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"
#include "veri/AskerTablosu.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace oyun {

// The soldier record of the battle's hot path; a typed struct that the battle engine defines.
struct Asker;

class DilArayuzu;
class CokOyunculuTestServisi;
class SavasOdulServisi;
class KaleTurnuvaServisi;

class DuzenModulu;
class AskerOzellikleri;
class OrduGelisimi;
class OdulKurallari;
class TeknolojiKurallari;
class ProfilKaydi;
class GirisVeProfilMenuleri;
class OrduMenuleri;
class SeferMenuleri;
class GelisimMenuleri;

// What a sin bearer gains from one death.
struct GunahBonusu
{
    int can = 0;
    int hasar = 0;
};

// Default values that need more than one expression.
motor::Dictionary varsayilan_oyuncu_teknolojileri();
motor::Dictionary varsayilan_klan_teknolojileri();
motor::Dictionary varsayilan_yerel_mesaj_gecmisi();
std::string varsayilan_profil_yolu();

// ---- Field lists ----
// Every field that can be read by name is declared once here, with its type and default; the class declares
// them from these lists and the by-name table is built from the same lists, so the two cannot drift.
// The lists also decide what outside data (a server reply) may write, by three groups:
// Profile-held fields: P(type, name, default, key in the profile file); the profile group, written only by
// the profile store and the online profile table.
// Other fields: A(type, name, default, group); SAVAS = the battle group (battle, mode, wave, lobby, energy
// and report fields), which a server battle's properties may set; YEREL = the local group (paths, session
// flags, presentation, input and drag state, the castle duel's own fields), read by name only.
// A default with a comma inside is wrapped in parentheses.

#define ZARVENIK_PROFIL_ALANLARI(P)                                                                          \
    P(std::string, aktif_oyuncu_irki, {}, "aktif_oyuncu_irki")                                               \
    P(std::string, profil_avatar_askeri, {}, "profil_avatar_askeri")                                         \
    P(std::string, profil_secili_dil, "Türkçe", "profil_secili_dil")                                         \
    P(int, en_yuksek_acik_bolum, 1, "en_yuksek_acik_bolum")                                                  \
    P(int, en_yuksek_tamamlanan_bolum, 0, "en_yuksek_tamamlanan_bolum")                                      \
    P(int, en_yuksek_kazanilan_devriye, 0, "en_yuksek_kazanilan_devriye")                                    \
    P(motor::Dictionary, asi_komutan_ilerlemeleri, {}, "asi_komutan_ilerlemeleri")                           \
    P(std::int64_t, oyuncu_teknoloji_puani, 0, "oyuncu_teknoloji_puani")                                     \
    P(std::int64_t, klan_bagis_puani, 0, "klan_bagis_puani")                                                 \
    P(std::string, gunluk_hak_tarihi, {}, "gunluk_hak_tarihi")                                               \
    P(int, gunluk_boss_zafer_sayisi, 0, "gunluk_boss_zafer_sayisi")                                          \
    P(int, gunluk_devriye_zafer_sayisi, 0, "gunluk_devriye_zafer_sayisi")                                    \
    P(int, gunluk_hikaye_tekrar_odul_sayisi, 0, "gunluk_hikaye_tekrar_odul_sayisi")                          \
    P(int, gunluk_asi_deneme_sayisi, 0, "gunluk_asi_deneme_sayisi")                                          \
    P(motor::Array, kizilkan_ilk_zaferler, {}, "kizilkan_ilk_zaferler")                                      \
    P(motor::Dictionary, arena_siralama_kayitlari, {}, "arena_siralama_kayitlari")                           \
    P(motor::Array, hikaye_ilk_odulu_alinan_bolumler, {}, "hikaye_ilk_odulu_alinan_bolumler")                \
    P(std::int64_t, ortak_asker_parcasi, 0, "ortak_asker_parcasi")                                           \
    P(std::int64_t, ortak_komutan_parcasi, 0, "ortak_komutan_parcasi")                                       \
    P(motor::Dictionary, asker_gelisimleri, {}, "asker_gelisimleri")                                         \
    P(motor::Array, odulu_alinan_kale_savaslari, {}, "odulu_alinan_kale_savaslari")                          \
    P(motor::Dictionary, harita_kale_sahiplikleri, {}, "harita_kale_sahiplikleri")                           \
    P(std::string, giris_odulu_son_giris_tarihi, {}, "giris_odulu_son_giris_tarihi")                         \
    P(int, giris_odulu_gun_sayisi, 0, "giris_odulu_gun_sayisi")                                              \
    P(motor::Array, giris_odulu_alinan_gunler, {}, "giris_odulu_alinan_gunler")                              \
    P(std::string, giris_odulu_secilen_komutan, {}, "giris_odulu_secilen_komutan")                           \
    P(bool, temel_egitim_goruldu, false, "temel_egitim_goruldu")                                             \
    P(bool, ilk_savas_ipucu_goruldu, false, "ilk_savas_ipucu_goruldu")                                       \
    P(motor::Dictionary, bekleyen_harita_kale_savasi, {}, "bekleyen_kale_savasi")                            \
    P(motor::Dictionary, oyuncu_teknolojileri, varsayilan_oyuncu_teknolojileri(), "oyuncu_teknolojileri")    \
    P(motor::Dictionary, klan_teknolojileri, varsayilan_klan_teknolojileri(), "klan_teknolojileri")

// Presentation and audio: the values among the node references and players.
#define ZARVENIK_SUNUM_ALANLARI(A)                                                                           \
    A(bool, intro_aktif, true, YEREL)                                                                        \
    A(int, efekt_oynatici_indeksi, 0, YEREL)                                                                 \
    A(motor::Dictionary, son_efekt_zamanlari, {}, YEREL)

// Rebel and patrol battles.
#define ZARVENIK_ASI_DEVRIYE_ALANLARI(A)                                                                     \
    A(int, asi_elf_aurasi_yildizi, 0, SAVAS)                                                                 \
    A(bool, osmanli_devriyesi_aktif, false, SAVAS)                                                           \
    A(int, aktif_devriye_seviyesi, 1, SAVAS)

// Battle state (the soldier list itself is typed and declared apart).
#define ZARVENIK_SAVAS_DURUMU_ALANLARI(A)                                                                    \
    A(int, aktif_savas_slot_sayisi, 2, SAVAS)                                                                \
    A(int, bot_turu, 0, SAVAS)                                                                               \
    A(bool, tur_isleniyor, false, YEREL)                                                                     \
    A(bool, pvp_savasi_aktif, false, SAVAS)                                                                  \
    A(int, bekleyen_pve_tur_sayisi, 0, YEREL)                                                                \
    A(std::int64_t, aktif_tur_baslangic_ms, -1, YEREL)                                                       \
    A(motor::Array, bot_dalga_kuyrugu, {}, SAVAS)                                                            \
    A(bool, oyun_bitti, false, SAVAS)                                                                        \
    A(int, ork_kale_cani, 50, SAVAS)                                                                         \
    A(int, osmanli_portal_cani, 50, SAVAS)                                                                   \
    A(motor::Dictionary, nekromansir_olum_sayaclari, (motor::Dictionary{{"kale", 0}, {"portal", 0}}), SAVAS) \
    A(bool, nekromansir_olum_yagmuru_isleniyor, false, SAVAS)                                                \
    A(bool, elf_aurasi_aktif, false, SAVAS)                                                                  \
    A(int, elf_aurasi_yildizi, 0, SAVAS)                                                                     \
    A(bool, boss_bolumu_aktif, false, SAVAS)                                                                 \
    A(std::string, aktif_boss_turu, "kizilkan_azap", SAVAS)                                                  \
    A(bool, kizilkan_sonucu_islendi, false, SAVAS)                                                           \
    A(motor::Dictionary, karinca_slot_cikan_sayilari, {}, SAVAS)

// Battle energy.
#define ZARVENIK_ENERJI_ALANLARI(A)                                                                          \
    A(int, max_enerji, 10, SAVAS)                                                                            \
    A(int, mevcut_enerji, 10, SAVAS)                                                                         \
    A(int, tur_basina_enerji_artisi, 2, SAVAS)                                                               \
    A(int, temel_max_enerji, 10, SAVAS)                                                                      \
    A(int, temel_baslangic_enerjisi, 5, SAVAS)                                                               \
    A(int, temel_tur_basina_enerji_artisi, 2, SAVAS)                                                         \
    A(int, savas_temel_max_enerji_kullanim_limiti, 25, SAVAS)                                                \
    A(int, savas_max_enerji_kullanim_limiti, 25, SAVAS)                                                      \
    A(int, savasta_kullanilan_enerji, 0, SAVAS)

// Battle interface: the values among its node references.
#define ZARVENIK_SAVAS_ARAYUZU_ALANLARI(A) A(double, tur_hatirlatma_suresi, 0.0, YEREL)

// Input and deployment: the values among the touch and drag state.
#define ZARVENIK_GIRDI_ALANLARI(A)                                                                           \
    A(int, yerel_oyuncu_slotu, 1, SAVAS)                                                                     \
    A(double, onceki_sikistirma_mesafesi, 0.0, YEREL)                                                        \
    A(bool, coklu_dokunma_aktif, false, YEREL)                                                               \
    A(motor::Dictionary, slota_secilecek_asker, {}, YEREL)                                                   \
    A(std::string, secili_asker_turu, "ork_milisi", YEREL)                                                   \
    A(std::string, surukleme_adayi_asker_turu, {}, YEREL)                                                    \
    A(bool, asker_surukleniyor, false, YEREL)                                                                \
    A(bool, asker_tiklamasi_suruklemeden_engelli, false, YEREL)                                              \
    A(int, vurgulanan_surukleme_slotu, 0, YEREL)

// Profile store: the path is set only by code (the trial launcher), never by outside data.
#define ZARVENIK_PROFIL_KAYDI_ALANLARI(A)                                                                    \
    A(std::string, yerel_oyuncu_kayit_yolu, varsayilan_profil_yolu(), YEREL)                                 \
    A(bool, yerel_profil_yuklendi, false, YEREL)

// Battle mode, set by the battle loaders.
#define ZARVENIK_SAVAS_MODU_ALANLARI(A)                                                                      \
    A(int, bolum_no, 1, SAVAS)                                                                               \
    A(std::string, aktif_asi_komutan_irki, {}, SAVAS)                                                        \
    A(bool, harita_bossu_aktif, false, SAVAS)                                                                \
    A(std::string, aktif_harita_boss_turu, {}, SAVAS)                                                        \
    A(int, aktif_harita_boss_zorlugu, 1, SAVAS)                                                              \
    A(bool, kale_baskini_aktif, false, SAVAS)                                                                \
    A(std::string, aktif_kale_baskini_turu, {}, SAVAS)                                                       \
    A(int, aktif_kale_baskini_seviyesi, 1, SAVAS)                                                            \
    A(motor::Dictionary, aylik_baskin_deneme, {}, SAVAS)                                                     \
    A(motor::Array, kale_baskini_dalga_turlari, (motor::Array{1, 3, 5, 7, 9, 11, 13, 15}), SAVAS)            \
    A(bool, arena_antrenmani_aktif, false, SAVAS)                                                            \
    A(bool, gercek_harita_boss_lobisi_aktif, false, SAVAS)                                                   \
    A(std::string, deneme_aktif_savas_turu, {}, SAVAS)                                                       \
    A(bool, deneme_odul_verildi, false, SAVAS)                                                               \
    A(bool, arena_sonucu_islendi, false, SAVAS)

// Wave schedule, read by the turn loop's wave step.
#define ZARVENIK_DALGA_ALANLARI(A)                                                                           \
    A(int, toplam_bot_dalga_turu, 15, SAVAS)                                                                 \
    A(motor::Array, aktif_dalga_turlari, {}, SAVAS)                                                          \
    A(motor::Array, iki_yildizli_dalga_turlari, {}, SAVAS)                                                   \
    A(motor::Array, uc_yildizli_dalga_turlari, {}, SAVAS)                                                    \
    A(motor::Array, akinci_dalga_turlari, {}, SAVAS)                                                         \
    A(motor::Array, tokatci_dalga_turlari, {}, SAVAS)                                                        \
    A(motor::Array, atli_okcu_dalga_turlari, {}, SAVAS)

// Lobby, bots and team battles.
#define ZARVENIK_LOBI_ALANLARI(A)                                                                            \
    A(motor::Array, test_bot_profilleri, {}, SAVAS)                                                          \
    A(motor::Dictionary, aktif_test_lobisi, {}, SAVAS)                                                       \
    A(bool, test_savasi_aktif, false, SAVAS)                                                                 \
    A(std::string, test_savas_turu, {}, SAVAS)                                                               \
    A(motor::Dictionary, test_bot_savas_durumlari, {}, SAVAS)                                                \
    A(bool, test_botu_asker_cikariyor, false, SAVAS)                                                         \
    A(motor::Dictionary, aktif_bot_teknolojileri, {}, SAVAS)

// Battle report and result.
#define ZARVENIK_RAPOR_ALANLARI(A)                                                                           \
    A(motor::Dictionary, savas_raporu, {}, SAVAS)                                                            \
    A(std::string, son_kale_turnuva_odul_yazisi, {}, SAVAS)                                                  \
    A(std::string, son_ordu_gelisim_bildirimi, {}, SAVAS)

// Castle duel: the local duel's own state; the two mode flags are set by code before the scene joins the tree.
#define ZARVENIK_DUELLO_ALANLARI(A)                                                                          \
    A(bool, kale_duello_modu, false, YEREL)                                                                  \
    A(bool, kale_duello_hizli, false, YEREL)                                                                 \
    A(bool, kale_duello_otomatik, false, YEREL)                                                              \
    A(motor::Dictionary, kale_duello_mac, {}, YEREL)                                                         \
    A(motor::Dictionary, kale_duello_sonuc, {}, YEREL)                                                       \
    A(motor::Array, kale_tekrar_kareleri, {}, YEREL)                                                         \
    A(motor::Dictionary, kale_duello_aura, {}, YEREL)                                                        \
    A(double, kale_duello_bos_sure, 0.0, YEREL)                                                              \
    A(int, kale_duello_tur, 0, YEREL)

// Menus.
#define ZARVENIK_MENU_ALANLARI(A)                                                                            \
    A(std::string, aktif_mesaj_kanali, "genel", YEREL)                                                       \
    A(motor::Dictionary, yerel_mesaj_gecmisi, varsayilan_yerel_mesaj_gecmisi(), YEREL)

// Every non-profile list, in declaration order.
#define ZARVENIK_DIGER_ALANLAR(A)                                                                            \
    ZARVENIK_SUNUM_ALANLARI(A)                                                                               \
    ZARVENIK_ASI_DEVRIYE_ALANLARI(A)                                                                         \
    ZARVENIK_SAVAS_DURUMU_ALANLARI(A)                                                                        \
    ZARVENIK_ENERJI_ALANLARI(A)                                                                              \
    ZARVENIK_SAVAS_ARAYUZU_ALANLARI(A)                                                                       \
    ZARVENIK_GIRDI_ALANLARI(A)                                                                               \
    ZARVENIK_PROFIL_KAYDI_ALANLARI(A)                                                                        \
    ZARVENIK_SAVAS_MODU_ALANLARI(A)                                                                          \
    ZARVENIK_DALGA_ALANLARI(A)                                                                               \
    ZARVENIK_LOBI_ALANLARI(A)                                                                                \
    ZARVENIK_RAPOR_ALANLARI(A)                                                                               \
    ZARVENIK_DUELLO_ALANLARI(A)                                                                              \
    ZARVENIK_MENU_ALANLARI(A)

#define ZARVENIK_ALAN_BILDIR_P(TUR, AD, VARSAYILAN, ANAHTAR) TUR AD = VARSAYILAN;
#define ZARVENIK_ALAN_BILDIR_A(TUR, AD, VARSAYILAN, ERISIM) TUR AD = VARSAYILAN;

class Zarvenik;

// Which outside data may write a field by name.
enum class AlanGrubu : std::uint8_t {
    Profil, // profile-held: written by the profile store and the online profile table
    Savas,  // a server battle's properties may write it
    Yerel,  // no outside data writes it
};

// One field that can be read (and perhaps written) by name.
struct IsimliAlan
{
    using Uye =
        std::variant<bool Zarvenik::*, int Zarvenik::*, std::int64_t Zarvenik::*, double Zarvenik::*,
                     std::string Zarvenik::*, motor::Dictionary Zarvenik::*, motor::Array Zarvenik::*>;
    std::string_view ad;
    AlanGrubu grup;
    std::string_view dosya_anahtari; // key in the profile file; empty for fields that are not profile-held
    Uye uye;
};

class Zarvenik : public motor::Control
{
public:
    Zarvenik();
    ~Zarvenik() override;

    // ==== Nodes given by the main scene (looked up by name when the scene enters the tree) ====
    motor::Weak<motor::Control> en_arka_plan;   // "EN ARKA PLAN"
    motor::Weak<motor::Button> tur_butonu;      // "TUR_BUTONU"
    motor::Weak<motor::Button> ust_slot_butonu; // "UST_SLOT_BUTONU"
    motor::Weak<motor::Button> alt_slot_butonu; // "ALT_SLOT_BUTONU"
    motor::Weak<motor::Control> savas_alani;    // "SAVAŞ ALANI"

    // ==== Profile-held values (saved in the profile file) ====
    ZARVENIK_PROFIL_ALANLARI(ZARVENIK_ALAN_BILDIR_P)

    // ==== Presentation ====
    motor::Weak<motor::Control> intro_katmani;
    motor::Weak<motor::ColorRect> bolum_secim_katmani; // the one full-screen menu layer shown
    motor::Weak<motor::Label> bolum_label;
    motor::Weak<motor::TextureRect> ork_diyari_arka_plan;
    motor::Weak<motor::Control> irk_arkaplan_katmani;
    motor::Weak<motor::Control> ork_kale_arkaplan;       // a picture, or a colour box when it was missing
    motor::Weak<motor::Control> osmanli_portal_arkaplan; // the same

    // ==== Audio ====
    // The players are not nodes: the scene owns them and they die with it.
    std::unique_ptr<motor::MusicPlayer> savas_muzigi_oynaticisi;
    std::unique_ptr<motor::MusicPlayer> bekleme_muzigi_oynaticisi;
    // The one-shot tree timer of the waiting-room ambience (a tree timer object, owned by the scene).
    motor::Weak<motor::Object> bekleme_irk_sesi_zamanlayicisi;
    std::vector<std::unique_ptr<motor::EffectPlayer>> efekt_oynaticilari;
    std::map<std::string, std::shared_ptr<const motor::PcmBuffer>, std::less<>> efekt_akislari;
    ZARVENIK_SUNUM_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Rebel and patrol battles ====
    ZARVENIK_ASI_DEVRIYE_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Battle state ====
    // Every unit on the field, both sides, in spawn order. The battle's hot path reads it, so it holds the
    // typed soldier struct that the battle engine defines (a record becomes a dictionary only at borders).
    std::vector<std::shared_ptr<Asker>> askerler;
    // Two-lane cell name ("SLOT1-4") to its saved position and size.
    std::map<std::string, motor::Rect2, std::less<>> normal_slot_orijinal_pozisyonlari;
    ZARVENIK_SAVAS_DURUMU_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Energy ====
    ZARVENIK_ENERJI_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Battle interface ====
    motor::Weak<motor::Label> ork_kale_label;
    motor::Weak<motor::Label> osmanli_portal_label;
    motor::Weak<motor::ColorRect> enerji_bar_arkaplan;
    motor::Weak<motor::ColorRect> enerji_bar_doluluk;
    motor::Weak<motor::Label> enerji_label;
    motor::Weak<motor::Label> enerji_alt_label;
    std::map<int, motor::Weak<motor::Button>> slot_secim_butonlari;  // lane number to its lane button
    std::map<int, motor::Weak<motor::Button>> asker_secim_butonlari; // race-list index 0..4 to its button
    motor::Weak<motor::Label> asker_secim_label;
    motor::Weak<motor::Panel> asker_yerlestirme_menusu;
    motor::Weak<motor::Label> surukleme_hayaleti;
    ZARVENIK_SAVAS_ARAYUZU_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Input and deployment ====
    std::map<int, motor::Vec2> aktif_dokunuslar; // touch index to its position
    motor::Vec2 surukleme_baslangic_pozisyonu{0.0, 0.0};
    ZARVENIK_GIRDI_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Profile store ====
    ZARVENIK_PROFIL_KAYDI_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Battle mode ====
    ZARVENIK_SAVAS_MODU_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Wave schedule ====
    ZARVENIK_DALGA_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Lobby, bots and team battles ====
    std::shared_ptr<CokOyunculuTestServisi> cok_oyunculu_test_servisi; // made at start-up
    ZARVENIK_LOBI_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Battle report and result ====
    motor::Weak<motor::RichTextLabel> sonuc_label; // made at start-up
    motor::Weak<motor::Button> sonuc_devam_butonu; // made at start-up
    ZARVENIK_RAPOR_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Castle duel ====
    // The duel's own generator, seeded by the duel start; never the game-wide source.
    motor::Rng kale_duello_rng;
    ZARVENIK_DUELLO_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Menus ====
    motor::Weak<motor::VBoxContainer> birlik_ansiklopedi_detay; // the encyclopedia's detail list
    ZARVENIK_MENU_ALANLARI(ZARVENIK_ALAN_BILDIR_A)

    // ==== Collaborator classes named by the scene ====
    using Dil = DilArayuzu;
    using COK_OYUNCULU_TEST_SERVISI = CokOyunculuTestServisi;
    using SAVAS_ODULLERI = SavasOdulServisi;
    using KALE_TURNUVA_SERVISI = KaleTurnuvaServisi;

    // ==== Fields by name ====
    // Every listed field, profile-held first, in declaration order.
    static std::span<const IsimliAlan> isimli_alanlar();
    // The profile-held ones (a prefix of isimli_alanlar()).
    static std::span<const IsimliAlan> profil_alanlari();
    static const IsimliAlan* isimli_alan_bul(std::string_view ad);
    // The field's value (containers shared, as records are); null for a name that is not listed.
    motor::Variant alan_al(std::string_view ad) const;
    // Writes a field of group `grup` by name, giving the value the type of the field: a number becomes a
    // whole number for an int field (fraction dropped) and a real for a real field; a list or record is
    // stored as a deep copy in which every real without a fraction becomes a whole number. False (nothing
    // changed, a console line) for an unknown name, a field of another group or a value of another kind.
    bool gruba_yaz(AlanGrubu grup, std::string_view ad, const motor::Variant& deger);
    // gruba_yaz of the profile group (the profile store, the online profile table).
    bool alan_yaz(std::string_view ad, const motor::Variant& deger);
    // gruba_yaz of the battle group (a server battle's properties).
    bool savas_alani_yaz(std::string_view ad, const motor::Variant& deger);
    // Whether the name is a field of the local group: listed as such, one of the scene's fields that have no
    // by-name access (nodes, players, the module cache, the soldier list), or one a subclass declares.
    virtual bool _yerel_alan_mi(std::string_view ad) const;

    // ==== Soldiers, lanes, unit death, main buildings, end of battle and battle energy ====
    // -- Spawning and cell look-ups --
    // Spawns one unit. On success exactly one new record is the last element of askerler; on refusal (its cell
    // taken) askerler is unchanged. Never waits.
    virtual void _asker_cikar(const std::string& asker_turu, int slot_satiri, const std::string& taraf,
                              int yildiz = 1, int ozel_konum = -1);
    // Whether any record (either side, dying ones included) stands on that lane and cell.
    virtual bool _slot_dolu_mu(int slot_satiri, int konum);
    // The first record in spawn order on that lane and cell (dying ones included), or null.
    virtual std::shared_ptr<Asker> _asker_bul(int slot_satiri, int konum);
    // Whether this record is still an element of askerler (records are compared by identity).
    bool askerler_icinde_mi(const Asker* asker) const;
    // The player's technology rates: the level under "can", "hasar" or "zirh" times 0.01.
    virtual double _oyuncu_can_teknoloji_orani_al();
    virtual double _oyuncu_hasar_teknoloji_orani_al();
    virtual double _oyuncu_zirh_teknoloji_orani_al();
    // A spawning lobby bot's technologies, else the player's for "kale" units, else nothing.
    virtual void _oyuncu_teknoloji_bonuslarini_askere_uygula(Asker& asker);

    // -- Lanes and cells --
    // Records the designed place and size of every two-lane cell; once at start-up, before any layout.
    virtual void _normal_slot_pozisyonlarini_kaydet();
    // The cell node "SLOT<lane>-<cell>", created (a dim colour box at layer 1) when missing.
    virtual motor::Control* _slot_node_olustur(int slot_no, int konum_no);
    // The cell node "SLOT<lane>-<cell>" under the battlefield, or null.
    motor::Control* _slot_node_al(int slot_no, int konum_no) const;
    virtual void _tum_savas_slotlarini_gizle();
    // The two-lane board at its designed places (lanes 3 and 4 hidden).
    virtual void _normal_savas_slotlarini_goster();
    // The four-lane board, measured from the designed cells.
    virtual void _harita_boss_slotlarini_goster();
    // Hides the cell numbers of the designed cells for good.
    virtual void _slot_numaralarini_gizle();
    // The centre of a node in its parent's coordinates; (0, 0) for a missing node.
    virtual motor::Vec2 _kontrol_merkezi_al(motor::Node* dugum);

    // -- Unit death --
    // Kills one record once: marks it dying, runs the on-death hooks, removes it from askerler, plays its
    // death and frees its nodes. `olum_yazisi` starts the console line. Every caller awaits it.
    virtual motor::Task<> _askeri_oldur(std::shared_ptr<Asker> asker, std::string olum_yazisi);
    // In a map-boss battle with no record of the boss type left that is not dying: the battle is won.
    virtual void _harita_boss_kazandi_mi_kontrol_et();
    // The first record that is not dying and whose type is the active map boss, or null.
    virtual std::shared_ptr<Asker> _harita_boss_askeri_bul();
    // A record of that side in askerler that is not dying and has health above 0.
    virtual bool _tarafin_yasayan_askeri_var_mi(const std::string& taraf);

    // -- Main buildings --
    // The record strikes the enemy main building (in a map-boss battle the living boss).
    virtual motor::Task<> _ana_binaya_saldir(std::shared_ptr<Asker> asker);
    // An orc castle's blow back at a unit on its door cell; true when the unit died of it.
    virtual motor::Task<bool> _kale_karsi_darbesi(std::shared_ptr<Asker> asker, std::string olum_yazisi);
    // Redraws both building health labels.
    virtual void _kale_canlarini_guncelle();
    // The translated name of the player's castle by race.
    virtual std::string _oyuncu_kale_adi_al();

    // -- End of battle --
    // Victory (true: the left side won) or defeat; the first end call decides, later ones do nothing.
    virtual void _oyunu_bitir(bool kazandin);
    virtual void _savasi_berabere_bitir();
    // Whether the player (not a bot playing for him) could still field an unlocked unit within the cap
    // and the battle's remaining spend.
    virtual bool _oyuncu_yeni_asker_cikarabilir_mi();
    // Whether any lobby bot could still field one of its open units within its own limits.
    virtual bool _test_botlari_yeni_asker_cikarabilir_mi();
    // The exhaustion rule of lobby battles against bots and castle duels, between two turns; true when it
    // ended the battle.
    virtual bool _enerji_tukenmesi_savas_sonucunu_kontrol_et();
    // Freezes the turn state once the battle is over: no turn runs, none is queued, the button is locked.
    void _tur_durumunu_dondur();
    // The result titles by mode (rewards and records are settled on the way).
    virtual std::string _aylik_baskin_sonuc_basligi_al(bool kazandin);
    virtual std::string _lobi_savasi_sonuc_basligi_al(bool kazandin);
    virtual std::string _zafer_basligi_al();

    // -- Battle energy --
    virtual int _savas_baslangic_enerjisi_al();
    virtual int _savas_tur_basina_enerji_artisi_al();
    virtual int _savas_max_enerji_kullanim_limiti_al();
    // The start-of-battle reset from the technologies in force; does not redraw.
    virtual void _savas_enerji_degerlerini_yenile();
    virtual bool _savas_enerji_kullanilabilir_mi(int miktar);
    // Spends when allowed and redraws; false (a console line, nothing changed) otherwise.
    virtual bool _savas_enerji_harca(int miktar);
    // Adds energy up to the cap and redraws.
    virtual void _enerji_arttir(int miktar);
    // Builds the energy label, bar and cost line once; nothing in fast mode.
    virtual void _enerji_ui_olustur();
    virtual void _enerji_gorunumunu_guncelle();
    // Unlocked commanders (roster places 3 to 5) of the player's race.
    virtual int _arena_kahraman_sayisi_al();

    // -- Hook points the spawn, death, building and end routines call --
    // The elf aura's armour for one record (the duel aura's in a castle duel), granted once per unit.
    virtual void _elf_aurasi_zirh_bonusunu_uygula(Asker& asker);
    // That armour, then the stat texts.
    virtual void _elf_aurasi_askere_kalici_etki_uygula(Asker& asker);
    // Adds the aura ring of a "kale" record, or re-places the one it has; nothing in fast mode.
    virtual void _elf_aura_gorseli_ekle(Asker& asker);
    // Refreshes the record's ring: hidden while the aura is inactive.
    virtual void _elf_aurasi_gorselini_guncelle(Asker& asker);
    // Removes every burn this unit caused, from every record.
    virtual void _kul_kaynaginin_yaniklarini_sil(const Asker& kaynak);
    // Every living sin bearer grows from this death, once per dead unit (the record is marked counted).
    virtual void _gunah_tasiyicisi_olumden_guc_al(Asker& olen_asker);
    // Charges the death rain of each side that has a living skeleton archer.
    virtual void _nekromansir_olum_sayaci_arttir(const Asker& olen_asker);
    // A dying small cobra's poison on its neighbours of the other side.
    virtual motor::Task<> _kucuk_kobra_olum_hasarini_ver(std::shared_ptr<Asker> olen_kobra);
    // The chapter-boss victory reward, paid once per battle; its text (empty when nothing was paid).
    virtual std::string _kizilkan_zafer_odulunu_ver();
    // Books the arena match ("galibiyet", "yenilgi" or "berabere") once per battle; the result's text.
    virtual std::string _arena_sonucunu_isle(const std::string& sonuc);
    // Books the map-castle match into the profile's tournament; true when it was booked and written.
    virtual bool _harita_kale_mac_sonucunu_kaydet(bool oyuncu_kazandi);
    // The root node "DenemeDunyasi" when it is ready (whatever its profile path), else null.
    virtual motor::Node* _hazir_dunya_dugumu_al();
    // The world node's aylik_baskin_sonucunu_kaydet (false: not saved).
    virtual bool _dunya_aylik_baskin_sonucunu_kaydet(motor::Node* dunya, const motor::Dictionary& deneme,
                                                     bool kazandin);
    // The owner of a castle by the world's rules.
    virtual std::string _dunya_kale_sahibi_al(motor::Node* dunya, const std::string& kale_id);
    // The rules service's bot_boss_bitir for one bot member.
    virtual void _dunya_bot_boss_bitir(motor::Node* dunya, const std::string& profil_id,
                                       const std::string& bilet, bool kazandin, int zorluk);
    // Saves the world.
    virtual void _dunyayi_kaydet(motor::Node* dunya);

    // ==== Module lookup ====
    // The one module of that id for this scene, made on first use; null (and a console line) for an id that
    // DUZEN_MODULLERI does not list.
    DuzenModulu* _duzen_modulu_al(std::string_view kimlik);
    // Whether the module of that id exists yet (modules appear only on first use).
    bool duzen_modulu_var_mi(std::string_view kimlik) const;
    std::size_t duzen_modulu_sayisi() const { return duzen_modul_onbellegi.size(); }

    // ==== Forwarders: unit stat table ====
    virtual motor::Dictionary _asker_ozelliklerini_al(const std::string& asker_turu, int yildiz = 1);
    virtual bool _kale_baskini_askeri_mi(const std::string& asker_turu);
    virtual int _kale_baskini_seviye_al();
    virtual int _kale_baskini_lineer_deger_al(int taban_deger, int seviye);
    virtual motor::Dictionary _kale_baskini_asker_ozelliklerini_al(const std::string& asker_turu, int seviye);
    virtual int _seviye_artisli_deger_al(int taban_deger, int seviye, double artis_orani);
    virtual int _harita_boss_dengeli_deger_al(int deger);

    // ==== Unit names, energy costs, race roster and title, star text; the typed stat lookup ====
    // None of these needs a module or the scene tree, so a bare scene object answers them (the replay panel).
    // The stat record as a typed value for the spawn: the numbers of _asker_ozelliklerini_al from the same
    // four mode fields, without a module, a dictionary or a text-keyed map.
    virtual AskerIstatistigi _asker_istatistigini_al(std::string_view asker_turu, int yildiz = 1);
    virtual std::string _asker_adi_al(const std::string& asker_turu);
    virtual std::string _asker_kisa_adi_al(const std::string& asker_turu);
    virtual int _asker_enerji_maliyetini_al(const std::string& asker_turu);
    // The roster row of IRK_ASKER_LISTESI itself (callers only read it); empty without a race.
    virtual std::span<const std::string_view> _aktif_irk_askerlerini_al();
    virtual std::string _aktif_irk_adi_al();
    virtual std::string _yildiz_metni_al(int yildiz);

    // ==== Deployment input, lane buttons, army bar and unit display ====
    // -- Army bar: five unit buttons at the left edge, one per entry of the player's race list --
    // Builds the race label and the five (hidden) unit buttons once, then the race update; nothing in fast
    // mode.
    virtual void _asker_secim_ui_olustur();
    // Shows a button per race-list entry, disabled while its type is locked, then the army-bar refresh.
    virtual void _asker_secimlerini_irka_gore_guncelle();
    // The press of unit button `buton_index`: the elf aura is bought at once, any other type is selected and
    // the placement pop-up opens beside the button.
    virtual void _asker_secim_butonu_basildi(int buton_index);
    // A unit button's caption: name, " (" cost "E)", then the stars when open or " 🔒" when locked, then
    // " ✅" when it is the selected type.
    virtual std::string _asker_secim_butonu_yazisi_al(const std::string& asker_turu);
    // -- Placement pop-up --
    virtual void _asker_yerlestirme_menusunu_ac(motor::Button* buton);
    virtual void _asker_yerlestirme_menusunu_kapat();
    // -- Lane orders and lane buttons --
    // Toggles the selected type's order on a lane (the elf aura's order under key 0 needs no lane).
    virtual void _slot_secildi(int slot_no);
    virtual void _ust_slot_secildi();
    virtual void _alt_slot_secildi();
    // The buttons of lanes 3 and 4, hidden until a four-lane battle shows them; once at start-up.
    virtual void _ekstra_slot_butonlarini_olustur();
    virtual std::string _slot_buton_normal_adi(int slot_no);
    // Shows, places and captions the lane buttons (with the ordered type and a tick on ordered lanes).
    virtual void _slot_secim_butonlarini_guncelle();
    // A map-boss battle or a four-against-four castle lobby: the player orders only yerel_oyuncu_slotu.
    virtual bool _kendi_slot_savasi_mi();
    // -- Input: pinch zoom, drag and drop of a unit from the army bar --
    // The scene's input handler; true when it consumed the event. Pointer events reach it through the scene
    // control (intercept_pointer and gui_input), keys and anything no control took through _input.
    virtual bool _savas_girdisini_isle(motor::InputEvent& olay);
    // Two-finger pinch: scales the battlefield control (never the scene, so menu layers keep their size).
    virtual bool _savas_alani_yakinlastirma_girdisi(motor::InputEvent& olay);
    // Every event that reaches a unit button: a press makes its type the drag candidate.
    virtual void _asker_surukleme_girdisi(motor::InputEvent& olay, int buton_index, motor::Button* buton);
    virtual void _asker_surukleme_adayini_baslat(const std::string& asker_turu, motor::Vec2 ekran_pozisyonu);
    virtual void _asker_suruklemeyi_guncelle(motor::Vec2 ekran_pozisyonu);
    virtual void _surukleme_hayaletini_olustur();
    // The lane under a canvas position (0 for none).
    virtual int _surukleme_hedef_slotunu_al(motor::Vec2 ekran_pozisyonu);
    virtual void _surukleme_hedefini_vurgula(int slot_no);
    virtual void _asker_suruklemeyi_bitir(motor::Vec2 ekran_pozisyonu);
    virtual void _asker_suruklemeyi_temizle();
    // The battlefield's zoom (1 without a battlefield).
    double _savas_alani_yakinlastirmasi() const;
    void _input(motor::InputEvent& olay) override;
    void gui_input(motor::InputEvent& olay) override;
    bool intercept_pointer(const motor::InputEvent& olay) override;
    // -- Unit display --
    // The per-type picture and companions of a new unit (spawn step 5); nothing in fast mode.
    virtual void _asker_gorsellerini_olustur(Asker& asker);
    // Puts the unit's picture and star label on its cell (the cobra boss on the portal).
    virtual void _askeri_yerine_koy(Asker& asker);
    // Redraws the unit's stat box ("H:", "C:", "Z:") and stars from its fields.
    virtual void _asker_yazisini_guncelle(Asker& asker);
    // Redraws the army bar's race label and button captions, then the lane buttons.
    virtual void _slot_gorunumunu_guncelle();
    // After a language switch: the army bar at once, and again after the switch's other handlers (the
    // start-up's refresh puts the plain lane captions back).
    virtual void _ordu_cubugu_dilini_yenile();
    // The canvas position of the unit's picture (the centre of a sprite's picture); (0, 0) without one.
    virtual motor::Vec2 _asker_ekran_merkezi_al(const Asker* asker);
    // Places and refreshes every unit again (after the battlefield's zoom changed).
    virtual void _tum_askerleri_yerine_koy();
    // Pointer events reach the handler both before a descendant gets them (intercept_pointer) and when they
    // come to the scene itself; these keep one event from being handled twice.
    bool alinan_olay_bekleniyor = false; // intercept_pointer took the event now being delivered here
    bool son_islenen_olay_var = false;   // son_islenen_olay was handled there and went on to a descendant
    motor::InputEvent son_islenen_olay;

    // ==== Forwarders: daily rights, login gift, battle rewards ====
    virtual std::string _bugunun_tarih_anahtarini_al();
    virtual bool _gunluk_haklari_gerekirse_yenile();
    virtual int _gunluk_limit_al(const std::string& etkinlik_turu);
    virtual int _gunluk_kullanilan_hak_al(const std::string& etkinlik_turu);
    virtual int _gunluk_kalan_hak_al(const std::string& etkinlik_turu);
    virtual bool _gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu);
    virtual bool _gunluk_zaferi_kaydet(const std::string& etkinlik_turu, bool hemen_kaydet = true);
    virtual bool _osmanli_devriyesi_zaferini_kaydet(bool hemen_kaydet = true);
    virtual motor::Dictionary _hikaye_zafer_odulunu_ver(int kazanilan_bolum);
    virtual motor::Dictionary _harita_bossu_zafer_odulunu_ver();
    virtual motor::Dictionary _osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi);
    virtual motor::Dictionary _kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                                       bool katildi = true);
    virtual std::string _asi_komutan_zaferini_kaydet();
    virtual bool _giris_odulu_bugunku_girisi_kaydet();
    virtual std::string _giris_odulu_yazisi_al(int gun);
    virtual bool _giris_odulu_alinabilir_mi(int gun);
    virtual void _giris_odulunu_al(int gun);
    virtual void _giris_odulu_komutani_sec(const std::string& asker_turu);

    // ==== Quick-complete, automatic login gifts and the world's count of daily rights ====
    // The level a quick-complete of "hikaye", "devriye" or "asi" (with the rebel army `irk`) repeats; 0 when
    // there is nothing to repeat.
    virtual int _hizli_tamamla_hedefi_al(const std::string& tur, const std::string& irk = {});
    // Pays up to `adet` repeat rewards of the target within the day's rights: {"adet", "miktar", "yazi"}.
    virtual motor::Dictionary _hizli_tamamla(const std::string& tur, const std::string& irk = {}, int adet = 1);
    // With a bound local world, pays the counted login-gift days 1 to 29 not yet claimed and saves; nothing
    // without one.
    virtual void _deneme_giris_hediyelerini_al();
    // The world node's kalan(kind): today's world rights left of that kind.
    virtual int _dunya_kalan_hak_al(motor::Node* dunya, const std::string& etkinlik_turu);

    // ==== Forwarders: army progression ====
    virtual motor::Dictionary _varsayilan_asker_gelisimi_al(int asker_indexi);
    virtual void _asker_gelisimlerini_hazirla(const motor::Dictionary& kayitli_gelisimler = {});
    virtual int _asker_listesindeki_indexi_al(const std::string& asker_turu);
    virtual bool _asker_komutan_mi(const std::string& asker_turu);
    virtual int _asker_yildizi_al(const std::string& asker_turu);
    virtual bool _asker_acik_mi(const std::string& asker_turu);
    virtual bool _ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar = false);
    virtual bool _ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar);
    virtual bool _asker_parcalarini_ruha_cevir(const std::string& asker_turu);
    virtual int _siradaki_yildiz_ruh_maliyeti_al(int mevcut_yildiz);
    virtual bool _asker_yildizini_yukselt(const std::string& asker_turu);

    // ==== Forwarders: technologies ====
    virtual motor::Array _kisisel_teknoloji_listesi_al();
    virtual motor::Array _klan_teknoloji_listesi_al();
    virtual std::string _kisisel_teknoloji_adi_al(const std::string& tekno);
    virtual std::string _klan_teknoloji_adi_al(const std::string& tekno);
    virtual int _kisisel_teknoloji_max_seviye_al(const std::string& tekno);
    virtual int _klan_teknoloji_max_seviye_al(const std::string& tekno);
    virtual int _kisisel_teknoloji_temel_maliyet_al(const std::string& tekno);
    virtual int _klan_teknoloji_maliyet_al(const std::string& tekno);
    virtual double _klan_maliyet_indirim_orani_al();
    virtual double _klan_sure_indirim_orani_al();
    virtual int _kisisel_teknoloji_son_maliyet_al(const std::string& tekno);
    virtual int _kisisel_teknoloji_temel_sure_saati_al(const std::string& tekno);
    virtual int _kisisel_teknoloji_son_sure_saati_al(const std::string& tekno);
    virtual std::string _kisisel_teknoloji_etki_yazisi_al(const std::string& tekno);
    virtual std::string _klan_teknoloji_etki_yazisi_al(const std::string& tekno);
    virtual void _kisisel_teknoloji_gelistir(const std::string& tekno);
    virtual void _klan_teknoloji_gelistir(const std::string& tekno);
    virtual int _klan_uye_kapasitesi_al();
    virtual int _klan_yapi_seviyesi_al(const std::string& yapi);
    virtual int _klan_yuzluk_gorsel_seviye_al(int seviye);

    // ==== Forwarders: profile store ====
    virtual void _yerel_oyuncu_profilini_yukle();
    virtual bool _yerel_oyuncu_profilini_kaydet();
    virtual motor::Array _pozitif_benzersiz_int_dizisi_al(const motor::Variant& kaynak);
    virtual motor::Array _benzersiz_string_dizisi_al(const motor::Variant& kaynak);

    // ==== Local-world hooks ====
    // The local world node "DenemeDunyasi" while it is ready and keeps this scene's profile path, and never in
    // a castle duel or outside the tree; null otherwise.
    virtual motor::Node* _deneme_dunyasi_al();
    // Publishes the local player to the bound world; nothing without one.
    virtual void _deneme_oyuncusunu_yayinla();
    // The world's clock, clan technologies, castle owners and bot profiles into this scene, then the login
    // day and the automatic login gifts; nothing without a world.
    virtual void _deneme_dunyasini_esitle();
    // The bound world's clan "ork" point pool; 0 without a world.
    virtual std::int64_t _deneme_klan_puani();
    // Replaces the four chat channels by the bound world's messages; nothing without a world.
    virtual void _deneme_mesajlarini_yukle();
    // The players screen "DENEME_OYUNCULARI" of a clan's race, ten rows a page.
    virtual void _deneme_oyuncularini_goster(const std::string& irk = "ork", int sayfa = 0);
    // The published player record handed to the world.
    virtual motor::Dictionary _deneme_oyuncu_kaydi_al();
    // The bound world's harita_profilini_esitle: the document with the world's castle owners and clan
    // technologies written in and its unpaid campaign rewards credited to "klan_bagis_puani"; unchanged
    // without a world.
    virtual motor::Dictionary _harita_profilini_esitle(const motor::Dictionary& belge);
    // The bound world's _json_yaz (a compact atomic write that never replaces a file that is not a JSON
    // object); false without a world.
    virtual bool _deneme_dunyasi_json_yaz(const std::string& yol, const motor::Dictionary& belge);
    // The world node's chat service sohbet(channel, text, recipient, now in Unix seconds); empty when the line
    // (and any reply) was stored, else the refusal to show.
    virtual std::string _dunya_sohbet(motor::Node* dunya, const std::string& kanal, const std::string& metin,
                                      const std::string& hedef, std::int64_t simdi);
    // The clan of that race in the bound world's record (shared: changing it changes the world); empty
    // without one.
    virtual motor::Dictionary _dunya_klani_al(motor::Node* dunya, const std::string& irk);
    // The bound world rules' klan_gelistir: raises one level, paid from the clan's pool; false (nothing
    // changed) without a world, above the level cap or with too few points.
    virtual bool _dunya_klan_gelistir(motor::Node* dunya, const std::string& irk, const std::string& tekno);

    // ==== Forwarders: login, race choice, how-to-play, main menu, profile, messages ====
    virtual void _oyuncu_giris_ekrani_olustur();
    virtual void _irk_secim_ekrani_olustur();
    virtual void _irk_secim_butonu_ekle(const std::string& irk_turu, const std::string& yazi,
                                        motor::Vec2 pozisyon, bool kilitli);
    virtual void _irk_secildi(const std::string& irk_turu);
    virtual void _nasil_oynanir_ekrani_ac(bool ilk_giris = false);
    virtual void _bolum_secim_ekrani_olustur();
    virtual void _profil_ekrani_ac();
    virtual void _profil_avatarini_sec(const std::string& asker_turu);
    virtual void _profil_dilini_sec(const std::string& dil);
    virtual std::string _profil_avatar_gorsel_yolu_al(const std::string& asker_turu);
    virtual void _mesajlasma_ekrani_ac(const std::string& kanal = {});
    virtual void _yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi);

    // ==== Entry flow and headquarters hub: what only the online scene has ====
    // Whether this scene records tutorials with _egitim_tamamla (the online scene does).
    virtual bool _egitim_tamamla_var_mi() const { return false; }
    // Records a tutorial as seen, without the caller waiting for the answer (the online scene; none offline).
    virtual void _egitim_tamamla(const std::string& egitim);
    // Whether this scene has the online player list and arena ranking, the hub's online row.
    virtual bool _oyunculari_ac_var_mi() const { return false; }
    // The online scene opens its player list; offline there is none.
    virtual void _oyunculari_ac();
    // Whether this scene has the player-clan page (the online scene does); the courtyard's members button.
    virtual bool _oyuncu_klanlarini_ac_var_mi() const { return false; }
    // The online scene opens its player-clan page; offline there is none.
    virtual void _oyuncu_klanlarini_ac();

    // ==== Forwarders: unit encyclopedia, army development ====
    virtual void _birlik_ansiklopedisi_ac(const std::string& kategori = "osmanli");
    virtual std::string _birlik_ansiklopedisi_liste_yazisi_al(const std::string& asker_turu,
                                                              const std::string& kategori);
    virtual std::string _birlik_ansiklopedisi_rol_al(const std::string& asker_turu,
                                                     const std::string& kategori);
    virtual void _birlik_ansiklopedisi_detay_goster(const std::string& asker_turu,
                                                    const std::string& kategori);
    virtual void _birlik_ansiklopedisi_istatistik_satiri_ekle(const std::string& yildiz_basligi,
                                                              const motor::Dictionary& degerler,
                                                              motor::Color renk,
                                                              const std::string& asker_turu, int yildiz,
                                                              const std::string& kategori);
    virtual std::string _birlik_ansiklopedisi_ozel_guc_metni_al(const std::string& asker_turu, int yildiz,
                                                                const std::string& kategori);
    virtual void _odul_envanteri_ekrani_ac();
    virtual void _odul_envanteri_asker_satiri_ekle(const std::string& asker_turu, int asker_indexi, int y);

    // ==== Forwarders: campaign choosers ====
    virtual void _asi_komutanlar_ekrani_ac();
    virtual void _asi_komutan_bolumleri_ac(const std::string& irk, int sayfa = 0);
    virtual void _osmanli_devriyesi_ekrani_ac();
    virtual std::string _harita_boss_adi_al(const std::string& boss_turu);
    virtual void _harita_boss_butonu_ekle(const std::string& boss_turu, const std::string& yazi,
                                          motor::Vec2 pozisyon);
    virtual void _harita_bosslari_ekrani_ac();
    virtual void _harita_boss_zorluk_butonu_ekle(const std::string& boss_turu, int zorluk,
                                                 motor::Vec2 pozisyon);
    virtual void _harita_boss_zorluk_ekrani_ac(const std::string& boss_turu);
    virtual void _hikaye_klasoru_ekrani_ac();
    virtual void _hikaye_bolum_ekrani_ac(int hikaye_no);
    virtual void _hizli_tamamla_butonu_ekle(const std::string& tur, const std::string& irk, motor::Vec2 konum,
                                            motor::Vec2 boyut);
    virtual void _hizli_tamamla_ekrani_ac(const std::string& tur, const std::string& irk = {},
                                          const std::string& sonuc = {});

    // ==== Forwarders: login gift, technology and clan screens ====
    virtual void _giris_odulu_ekrani_ac();
    virtual std::string _komutan_ozellik_metni_al(const std::string& asker_turu);
    virtual void _giris_odulu_komutan_secim_ekrani_ac();
    virtual void _giris_odulu_komutan_onayi_ac(const std::string& asker_turu);
    virtual void _teknoloji_ekrani_ac();
    virtual void _kisisel_teknoloji_satiri_ekle(const std::string& tekno, int y);
    virtual void _klan_ekrani_ac();
    virtual void _klan_teknolojileri_ekrani_ac();
    virtual void _klan_teknoloji_satiri_ekle(const std::string& tekno, int y);
    // ==== Turn loop and pacing; targeting, attack and damage; the battle's random draws ====
    // One whole turn. Awaiting it returns once the turn is complete, or at once when the press is refused or
    // queued; in fast mode it completes within the call.
    virtual motor::Task<void> tur_bitir();
    // Starts the next queued turn; only ever run from a deferred call.
    virtual void _siradaki_pve_turunu_baslat();
    // The player's spawn phase: every lane choice of slota_secilecek_asker, in the order it was made.
    virtual motor::Task<void> _oyuncu_askerlerini_cikar();
    // The enemy wave step of a turn, by mode.
    virtual void _bot_dalgasini_cikar();
    // One side's pass ("kale" or "portal"): the side-level hooks, then every unit of a snapshot of askerler.
    virtual motor::Task<void> _mevcut_askerleri_yurut(std::string taraf);
    // One unit's action within its side's pass (steps a to v).
    virtual motor::Task<void> _askerin_turunu_oynat(const std::shared_ptr<Asker>& asker,
                                                    const std::string& taraf);
    // Where the pass found the unit it hands to _askerin_turunu_oynat in askerler, so the action's checks
    // (and askerler_icinde_mi) need not look for it from the front. Only a hint: it is checked before use.
    std::size_t asker_yeri_ipucu = 0;
    // The ticks' rest, once a tick had work to await (the burn still to come after the poison, when
    // `yanik_sirada`), then the action.
    motor::Task<void> _askerin_tikten_sonra_oynat(const std::shared_ptr<Asker>& asker, const std::string& taraf,
                                                  motor::Task<bool> tik, bool yanik_sirada);
    // The unit's own action in its side's pass, after the ticks.
    motor::Task<void> _askerin_eylemini_oynat(const std::shared_ptr<Asker>& asker);
    // Not dying, the battle not over, and still in askerler (tried first where the pass found it).
    bool asker_sirada_mi(const Asker& a) const;
    // A scaled battle wait: nothing in fast mode, for 0 s or less, or once the turn's budget is spent.
    virtual motor::Task<void> _tur_bekle(double sure);
    // The scaled duration of a nominal wait in seconds (x0.12, at least 0.01, capped by the turn's budget).
    virtual double _savas_suresi_al(double normal_sure);
    // The turn button's text and enabled state from the turn state.
    virtual void _tur_kuyrugu_gorunumunu_guncelle();

    // Targeting and attack.
    virtual std::shared_ptr<Asker> _hedef_bul(const std::shared_ptr<Asker>& asker);
    virtual bool _ana_bina_menzilinde_mi(const Asker& asker);
    virtual motor::Task<void> _saldiri_yap(std::shared_ptr<Asker> saldiran, std::shared_ptr<Asker> hedef);
    virtual int _hedefe_ham_hasar_hesapla(const Asker* saldiran, const Asker* hedef);
    virtual int _hedefe_hasar_hesapla(const Asker* saldiran, const Asker* hedef);
    // One ordinary hit; the damage dealt (0 when nothing was dealt).
    virtual motor::Task<int> _askere_duz_hasar_uygula(std::shared_ptr<Asker> saldiran,
                                                      std::shared_ptr<Asker> hedef, std::string olum_yazisi);
    virtual motor::Task<void> _karsi_saldiri_kontrol_et(std::shared_ptr<Asker> savunan,
                                                        std::shared_ptr<Asker> saldiran, int alinan_hasar);
    virtual std::shared_ptr<Asker> _zirhli_ork_koruyucu_bul(const std::shared_ptr<Asker>& hedef);
    virtual motor::Task<void> _zirhli_ork_emme_karsi_saldirisi_yap(std::shared_ptr<Asker> koruyucu,
                                                                   std::shared_ptr<Asker> saldiran,
                                                                   int emilen_hasar);
    virtual void _zirhli_ork_hasar_kaydi_yap(Asker& asker, int miktar);
    virtual void _zirhli_ork_tur_sayaci_arttir(Asker& asker);
    virtual void _zirhli_ork_tur_sonu_iyilesme_kontrol_et(const std::shared_ptr<Asker>& asker);
    virtual bool _atli_ilk_saldiri_yapabilir_mi(const Asker& saldiran);
    virtual motor::Task<void> _atli_ilk_saldiri_yap(std::shared_ptr<Asker> saldiran);
    // Back to the walking animation a moment after an attack; always started detached (_yurumeye_don_baslat).
    virtual motor::Task<void> _yurumeye_don(std::shared_ptr<Asker> asker);
    // Starts _yurumeye_don owned by the scene, for a unit shown as an animated sprite; nothing otherwise.
    void _yurumeye_don_baslat(const std::shared_ptr<Asker>& asker);
    // Whether the unit's picture is an animated sprite that is still there.
    static bool _asker_animasyonlu_mu(const Asker& asker);

    // Random draws of the battle: the duel's own generator in a castle duel, the game-wide one otherwise.
    virtual std::int64_t _kale_duello_zar();
    virtual double _kale_duello_olasilik();
    virtual void _kale_duello_karistir(motor::Array& liste);
    void _kale_duello_karistir(std::vector<int>& liste);
    void _kale_duello_karistir(std::vector<std::string>& liste);
    motor::Rng& _savas_rastgele_kaynagi();

    // Side-level hooks of a pass.
    virtual void _asi_elf_aurasini_uygula();
    virtual void _elf_aurasi_tur_baslat(const std::string& taraf);
    virtual motor::Task<void> _nekromansir_tur_baslat(std::string taraf);
    // Per-unit hooks of a pass; a bool answer of true means the unit's action is used up (or, for the two
    // ticks, that the unit died). An empty task answers false without a coroutine frame, as every stand-in
    // does: the pass asks each unit a dozen of them every turn. An empty task cannot be awaited, so an override
    // that defers to the stand-in checks valid() first, as the pass does. Only the pass calls them, with its
    // own copy of the record, which outlives the call: hence the reference.
    virtual motor::Task<bool> _kobra_zehir_hasarini_uygula(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _kul_yanigi_hasarini_uygula(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _dehset_altinda_rastgele_saldir(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _olu_saman_tur_etkisini_uygula(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _ruh_emici_tur_etkisini_uygula(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _dehset_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _azap_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    // Fear and movement lock count down here: true while one holds.
    virtual bool _asker_korku_altinda_mi(Asker& asker);
    virtual bool _asker_hareket_kilitli_mi(Asker& asker);
    // The chapter and map bosses' special turns: the periodic specials, the boar's window, the lion's roar.
    virtual motor::Task<bool> _boss_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _atli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _tecrubeli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _atli_okcu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _tokatci_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _uc_yildiz_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _uc_yildiz_ozel_tur_bitir(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<bool> _yasli_agac_ozel_tur_baslat(const std::shared_ptr<Asker>& asker);
    // The cobra's count of special turns: small cobras every 7th, the outbreak every 10th.
    virtual motor::Task<void> _kizilkan_kobra_ozel_tur_baslat(const std::shared_ptr<Asker>& kobra);
    // The cobra's target: the player unit in reach nearest the portal, then nearest the cobra's lane.
    virtual std::shared_ptr<Asker> _harita_boss_hedef_bul(const std::shared_ptr<Asker>& boss);
    // Turn-level hooks.
    // Each living viking of that side loses one turn of rage.
    virtual void _viking_ofke_sayacini_azalt(const std::string& taraf);
    virtual motor::Task<void> _fransiz_kaos_tur_baslat(std::string taraf);
    // Buys the player's aura (the duel aura of side "kale" in a castle duel); spends its own energy.
    virtual void _elf_aurasini_aktif_et(int yildiz);
    virtual void _elf_aurasi_tur_etkisini_uygula();
    // The raid's wave step: a wave on its turns, the oldest waiting wave in, then the win check.
    virtual void _kale_baskini_dalgasini_cikar();
    // In an ant battle, one ant more on each lane that may still send one.
    virtual void _kizilkan_karinca_takviye_kontrol_et();
    // Attack and hit hooks.
    virtual void _elf_kritik_saldiri_hazirla(Asker& saldiran);
    virtual void _elf_kritik_saldiri_temizle(Asker& saldiran);
    virtual void _elf_kritik_sonucunu_isle(Asker& saldiran);
    virtual bool _elf_cift_vurus_aktif_mi(Asker& saldiran);
    virtual bool _elf_aurasi_menzilli_hasari_engelledi(const Asker& saldiran, const Asker& hedef);
    virtual bool _uc_yildiz_okcu_cift_ok_aktif_mi(Asker& saldiran);
    // A red-blood azap's kill calls an archer into a free cell behind it.
    virtual void _kizilkan_oldurduyse_okcu_cikar(const std::shared_ptr<Asker>& kizilkan);
    // The red-blood akinci's finder over lanes 1 and 2.
    virtual std::shared_ptr<Asker> _kizilkan_akinci_hedef_bul(const std::shared_ptr<Asker>& asker);
    virtual motor::Task<void> _kizilkan_akinci_cift_slot_saldiri_yap(std::shared_ptr<Asker> saldiran);
    virtual motor::Task<bool> _kizilkan_goril_uc_slot_saldirisi_yap(std::shared_ptr<Asker> goril);
    virtual void _iblis_hasar_can_emmesini_uygula(Asker& saldiran, int net_hasar);
    virtual void _kul_aticisi_yanigi_uygula(Asker& saldiran, Asker& hedef);
    virtual void _kan_pencesi_oldurduyse_can_yenile(Asker& saldiran, Asker& hedef);
    virtual void _kizilkan_aslan_av_oldurduyse_can_yenile(Asker& aslan, Asker& hedef);
    virtual void _kizilkan_domuz_hasar_kaydi_yap(Asker& hedef, int miktar);
    virtual motor::Task<void> _kizilkan_karinca_olum_aktarimini_yap(std::shared_ptr<Asker> olen_karinca);
    virtual void _viking_savasci_oldurduyse_ofke_yay(Asker& saldiran);

    // ==== Race abilities: the operations behind the hooks ====
    // Osmanli, orc and raid units.
    std::vector<std::shared_ptr<Asker>> _atli_okcu_ozel_hedefleri_bul(const std::shared_ptr<Asker>& asker);
    void _uc_yildiz_azap_can_yenile(Asker& asker);
    // Waits; true when it hit anything.
    motor::Task<bool> _uc_yildiz_ork_milisi_alana_vur(std::shared_ptr<Asker> asker);
    int _fransiz_atlisi_slot_kaos_hasari_al(const std::string& taraf, int slot_no);
    // Necromancers and demons.
    static bool _iblis_askeri_mi(std::string_view asker_turu);
    static bool _nekromansir_askeri_mi(std::string_view asker_turu);
    static double _iblis_can_emme_orani_al(const Asker& asker);
    static int _kul_aticisi_yanigi_hasar_al(int yildiz);
    static GunahBonusu _gunah_tasiyicisi_gunah_bonus_al(int yildiz);
    static int _ruh_emici_cekecegi_can_al(const Asker& asker);
    // By the best star of that side's skeleton archers; 0 without one.
    int _iskelet_okcu_olum_yagmuru_sabit_hasar_al(const std::string& taraf);
    bool _kul_kaynagi_hayatta_mi(std::int64_t kimlik);
    // A unit not dying, of that side and type when given (any necromancer type without one).
    bool _nekromansir_canli_asker_var_mi(std::string_view asker_turu = {}, std::string_view taraf = {});
    std::shared_ptr<Asker> _nekromansir_en_yakin_dusman_bul(const Asker& asker);
    // Health lost straight, past armour, guard and aura; `kaynak` may be a report-only record or null.
    motor::Task<void> _nekromansir_sabit_hasar_uygula(std::shared_ptr<Asker> kaynak, std::shared_ptr<Asker> hedef,
                                                      int miktar, std::string olum_yazisi);
    // Elves and the elf aura.
    static bool _elf_kritikci_mi(const Asker* asker);
    std::vector<std::shared_ptr<Asker>> _yasli_agac_hedefleri_bul(const std::shared_ptr<Asker>& asker);
    // The flying stone; nothing in fast mode.
    motor::Task<void> _tas_firlatma_animasyonu_oynat(std::shared_ptr<Asker> saldiran, std::shared_ptr<Asker> hedef);
    virtual void _elf_aurasini_sifirla();
    int _elf_aurasi_can_yenileme_al();
    int _elf_aurasi_zirh_bonusunu_al();
    void _elf_aura_gorselini_yerine_koy(Asker& asker);
    void _elf_aura_gorsellerini_guncelle();
    std::string _elf_aura_texture_yolunu_al();
    static motor::Vec2 _elf_aura_olcegini_al(std::string_view asker_turu);
    static motor::Vec2 _elf_aura_bel_ofseti_al(std::string_view asker_turu);

    // ==== Chapter bosses, map bosses and castle raids: the operations behind the hooks ====
    // Chapter bosses; the specials answer true when they used the boss's action.
    motor::Task<void> _kizilkan_okcu_haritaya_ok_yagmuru_yap(std::shared_ptr<Asker> asker);
    motor::Task<void> _kizilkan_akinci_savas_narasi_yap(std::shared_ptr<Asker> asker);
    motor::Task<bool> _kizilkan_tokatci_ozel_tokadi_yap(std::shared_ptr<Asker> asker);
    motor::Task<bool> _kizilkan_atli_okcu_ok_yagmuru_yap(std::shared_ptr<Asker> asker);
    std::vector<std::shared_ptr<Asker>> _kizilkan_atli_okcu_hedefleri_bul(const std::shared_ptr<Asker>& asker);
    // Map bosses. The highest free cell of a lane from 13 down; -1 when the lane is full.
    int _harita_boss_portal_spawn_konumu_bul(int slot_no);
    void _kobra_kucuk_kobralari_cikar();
    motor::Task<void> _kobra_haritaya_zehir_salgini_yap(std::shared_ptr<Asker> kobra);
    bool _kizilkan_aslan_ana_aslan_mi(const Asker& aslan);
    void _kizilkan_aslan_kukreme_turunu_kontrol_et(const std::shared_ptr<Asker>& aslan);
    bool _aslan_av_hali_aktif_mi(const Asker& hedef) const;
    // An empty task (false, nothing to await) when nothing was reflected, as the dispatcher's hooks answer.
    motor::Task<bool> _kizilkan_domuz_5_tur_hasari_yansit(std::shared_ptr<Asker> domuz);
    std::vector<std::shared_ptr<Asker>> _kizilkan_domuz_yansitma_hedefleri_bul(const std::shared_ptr<Asker>& domuz);
    motor::Task<void> _kizilkan_domuz_yansitma_hasarini_uygula(std::shared_ptr<Asker> domuz, std::shared_ptr<Asker> hedef,
                                                               int hasar_miktari);
    std::vector<std::shared_ptr<Asker>> _kizilkan_goril_hedefleri_bul(const std::shared_ptr<Asker>& goril);
    int _kizilkan_goril_maymun_spawn_konumu_bul(const Asker& goril);
    void _kizilkan_goril_oldurduyse_maymun_cikar(const std::shared_ptr<Asker>& goril);
    // True when an ant was sent in on that lane.
    bool _kizilkan_karinca_slotta_yeni_karinca_cikar(int slot_no);
    // The map-boss battle on four lanes (a lobby starts it; the online scene replaces it).
    virtual void _harita_boss_savasini_yukle(const std::string& boss_turu, int zorluk = 1);
    virtual void _harita_boss_baslangic_dizilimini_kur();
    // Castle raids.
    virtual motor::Dictionary _kale_baskini_dalgasi_olustur(int dalga_turu);
    virtual void _kale_baskini_kazanma_kontrol_et();
    virtual std::string _kale_baskini_adi_al(const std::string& baskin_turu);

protected:
    // Per frame: the turn button's reminder pulse and the castle duel's idle take-over by a bot.
    void _process(double delta) override;
    // The per-frame handler runs from the moment the scene joins the tree.
    void _enter_tree() override;

public:

    // ==== Wave levels, their loaders and the mode entries of story, rebel, patrol and boss battles ====
    // Loaders. Each first takes the battle's daily right and answers false when it was refused (the chooser
    // or the main menu was opened instead and nothing else changed), true when the battle was set up.
    virtual bool _bolumu_yukle(int yeni_bolum_no, const std::string& deneme_turu = "hikaye");
    virtual bool _boss_bolumunu_yukle(const std::string& boss_turu = "kizilkan_azap");
    virtual void _savas_askerlerini_temizle();
    virtual void _ilk_savas_ipucunu_goster();
    // The current level's wave tables.
    virtual int _bolum_aktif_dalga_sayisi_al(int bolum);
    virtual int _bolum_iki_yildizli_dalga_sayisi_al(int bolum);
    virtual int _bolum_uc_yildizli_dalga_sayisi_al(int bolum);
    virtual int _bolum_akinci_dalga_sayisi_al(int bolum);
    virtual int _bolum_tokatci_dalga_sayisi_al(int bolum);
    virtual int _bolum_atli_okcu_dalga_sayisi_al(int bolum);
    virtual motor::Array _aktif_dalga_turlarini_olustur(int dalga_sayisi);
    virtual motor::Array _iki_yildizli_dalga_turlarini_olustur(int dalga_sayisi);
    virtual motor::Array _uc_yildizli_dalga_turlarini_olustur(int dalga_sayisi);
    virtual motor::Array _akinci_dalga_turlarini_olustur();
    virtual motor::Array _tokatci_dalga_turlarini_olustur();
    virtual motor::Array _atli_okcu_dalga_turlarini_olustur();
    virtual std::string _rastgele_osmanli_askeri_sec();
    virtual int _dalga_asker_yildizi_al(const std::string& asker_turu, int varsayilan_yildiz);
    // Waves: one record per enemy turn that brings one, queued in bot_dalga_kuyrugu until every lane's entry
    // cell is free; the turn loop's wave step builds and queues, then tries to let the oldest one in.
    virtual motor::Dictionary _bot_dalgasi_olustur(int dalga_turu, int yildiz);
    virtual void _bekleyen_bot_dalgasini_cikarmayi_dene();
    virtual bool _portal_spawn_alani_bos_mu();
    // Mode entries.
    virtual void _bolum_secildi(int secilecek_bolum);
    virtual void _boss_bolumu_secildi();
    virtual void _kizilkan_okcu_bossu_secildi();
    virtual void _kizilkan_akinci_bossu_secildi();
    virtual void _kizilkan_tokatci_bossu_secildi();
    virtual void _kizilkan_atli_okcu_bossu_secildi();
    // The stored progress record of a rebel army (made on first use), so changing it changes the profile.
    virtual motor::Dictionary _asi_komutan_ilerlemesi_al(const std::string& irk);
    virtual void _asi_komutan_bolumu_secildi(const std::string& irk, int bolum);
    virtual void _asi_dalga_askerini_cikar(const std::string& asker_turu, int slot, int yildiz);
    virtual void _osmanli_devriyesi_savasini_yukle(int devriye_seviyesi);
    virtual void _harita_bossu_secildi(const std::string& boss_turu, int zorluk = 1);
    // Operations of other parts that these call; each is a stand-in until its owner fills it.
    // The battle-right gate: a bound world takes the day's right; without one only a rebel attempt is counted.
    virtual bool _deneme_savas_hakki_kullan(const std::string& etkinlik_turu,
                                            const motor::Array& bot_idleri = {},
                                            const std::string& bilet = {});

    // ==== Start-up, splash and intro ====
    // The splash picture and the intro video among the game's resources.
    static constexpr std::string_view INTRO_KAPAK_DOSYASI = "MEDYA/vireska_ana_gorsel.png";
    static constexpr std::string_view INTRO_VIDEO_DOSYASI = "MEDYA/zarvenik_intro.ogv";
    // Shows the studio splash for INTRO_KAPAK_SURESI, then the intro.
    virtual void _intro_kapagini_goster();
    // Shows the intro video with its skip button; nothing once the intro was ended during the splash.
    virtual void _intro_ekranini_goster();
    // Ends the splash or the intro, whichever is up, and starts the waiting music; safe to call again.
    virtual void _introyu_bitir();
    // Re-translates the turn and lane buttons and redraws the energy and building texts.
    virtual void _savas_dilini_yenile();

    // ==== Menu toolkit ====
    // Replaces the one menu layer by a fresh empty one named `katman_adi`; reach it through
    // bolum_secim_katmani. The old layer loses the name at once and is freed after the frame, so this is
    // safe from inside a handler of the old layer's buttons.
    virtual void _katman_yenile(const std::string& katman_adi);
    // A label with the translated text, shrunk to its width in translations; right-aligned in right-to-left
    // languages unless centred.
    virtual motor::Label* _panel_yazisi_ekle(motor::Control* parent, const std::string& yazi,
                                             motor::Vec2 pozisyon, motor::Vec2 boyut, int font_boyutu,
                                             bool ortala = false, motor::Color renk = motor::Color());
    // A button with the translated text at font size 18 (shrunk to its width less 16); `islem` runs on its
    // press, connected only when the button is made enabled.
    virtual motor::Button* _panel_butonu_ekle(motor::Control* parent, const std::string& yazi,
                                              motor::Vec2 pozisyon, motor::Vec2 boyut,
                                              std::function<void()> islem, bool pasif = false);
    // A 400 x 90 button at font size 26 on the current menu layer; null (and a console line) without one.
    virtual motor::Button* _ana_menu_butonu_ekle(const std::string& yazi, motor::Vec2 pozisyon,
                                                 std::function<void()> islem, bool pasif = false);

    // ==== Steps the start-up calls ====
    // The monthly raid's stage on two lanes against the raiders' waves.
    virtual void _kale_baskini_savasini_yukle(const std::string& baskin_turu, int seviye = 1);
    // The four-against-four lobby of the pending map-castle match, which it empties.
    virtual void _harita_kale_savasi_lobisini_ac();

    // ==== Music, ambience and sound effects ====
    // The two looping tracks, relative to the resource folder. The game ships no music: a missing track is
    // one console line and silence.
    static constexpr std::string_view SAVAS_MUZIGI_DOSYASI = "SES/MUZIK/savas_muzigi.mp3";
    static constexpr std::string_view BEKLEME_MUZIGI_DOSYASI = "SES/MUZIK/bekleme_salonu_muzigi.mp3";
    // Base volume of every pool player; an effect plays at this plus its own offset.
    static constexpr double EFEKT_TABAN_SESI_DB = -5.0;
    // What a never-played effect counts as its last start, in ms of the monotonic clock.
    static constexpr std::int64_t EFEKT_HIC_CALINMADI_MS = -10000;
    // Each makes its player (or the effect pool and buffers) once; nothing in fast mode.
    virtual void _savas_muzigini_hazirla();
    virtual void _bekleme_muzigini_hazirla();
    virtual void _ses_efektlerini_hazirla();
    // Stops the waiting-room music and its ambience, then starts the battle track unless it already plays.
    virtual void _savas_muzigini_baslat();
    // Stops the battle track, then starts the waiting-room music.
    virtual void _savas_muzigini_durdur();
    // Nothing during the intro or without a track; schedules the race ambience.
    virtual void _bekleme_muzigini_baslat();
    virtual void _bekleme_muzigini_durdur();
    // One ambience 9 to 22 s from now, while the waiting-room music plays and none is pending.
    virtual void _bekleme_irk_sesini_programla();
    // Plays one of the four race ambiences and schedules the next; ends the chain once the music is off.
    virtual void _bekleme_irk_ambiyansi_cal();
    // One effect of `sure` seconds, its noise drawn from the presentation source.
    virtual motor::PcmBuffer _prosedurel_efekt_olustur(const std::string& efekt_turu, double sure);
    // Dropped in fast mode, for a name without a buffer and within `asgari_aralik_ms` of the same effect's
    // last start; otherwise the next pool player in turn plays it.
    virtual void _ses_efekti_cal(const std::string& efekt_turu, double ses_db = 0.0,
                                 int asgari_aralik_ms = 70);
    // The attack sound of a unit, by its type and range.
    virtual void _asker_saldiri_efekti_cal(const Asker& asker);

    // ==== Battle report, result screen and continue routing ====
    // The counters of savas_raporu, one row per "side:type". The engine calls them from its spawn, hit, heal
    // and death code; a source without a unit (an aura, a burn whose thrower has left) is an Asker with only
    // taraf and tur set. Amounts of 0 or less change nothing.
    virtual void _savas_raporu_askerini_kaydet(const Asker& asker);
    // `alan` is one of the row's counters ("adet", "kayip", "verilen", "alinan", "zirh", "iyilesme"); a
    // missing row starts with adet 1.
    virtual void _savas_raporu_deger_ekle(const Asker& asker, const std::string& alan, int miktar);
    virtual void _savas_raporu_hasar_kaydet(const Asker& saldiran, const Asker& hedef, int hasar,
                                            int zirh_engeli = 0);
    virtual void _savas_raporu_iyilesme_kaydet(const Asker& asker, int miktar);
    // The report the units' report marks were taken from (held, so its storage outlives them), its removals
    // then, and its period: another report, or a removal from this one, starts a new period and every mark
    // found before it is stale.
    motor::Dictionary rapor_izi_raporu;
    std::uint64_t rapor_izi_silmeleri = 0;
    std::uint64_t rapor_izi_donemi = 0; // numbered across scenes; 0: none yet
    // The report as rich text: the heading, then one table per side ("kale" first) in the rows' order.
    virtual std::string _savas_raporu_metni_al();
    // One table cell; the text is shown as written (outside text cannot open a tag).
    virtual std::string _savas_raporu_tablo_hucresi(const std::string& metin, bool baslik = false);
    // Shows the title (shown as written) above the report, and "DEVAM".
    virtual void _savas_sonucunu_raporla(const std::string& baslik);
    // "DEVAM": leads to the screen or scene that follows the battle just fought.
    virtual void _savas_raporu_devam_pressed();
    // After a wave level, chapter boss or patrol: the running rebel army's chapter page, else the main menu.
    virtual void _bolum_secim_ekranina_don();
    // Changes to the world map scene; without it (not registered, no tree) the main menu opens instead.
    virtual void _harita_ekranina_gec();
    // Whether the world's monthly-raid rules have a raid running at the castle now.
    virtual bool _dunya_aylik_baskin_suruyor_mu(motor::Node* dunya, const std::string& kale_id);
    // The world node's aylik_baskina_gir (true: it starts the next stage).
    virtual bool _dunya_aylik_baskina_gir(motor::Node* dunya, const std::string& kale_id,
                                          const std::string& irk);
    // The arena screen "ARENA_KATMANI": the four arenas by commanders unlocked, the day's attacks left.
    virtual void _arena_ekrani_ac();

    // ==== Story screens' outside calls ====
    // The history book: a new book page over the current menu layer, opened at book `kitap_no`.
    virtual void _tarih_kitabi_sayfasi_ekle(int kitap_no);

    // ==== Team lobby, lobby bots, competition battles and the castle duel ====
    // -- Lobby --
    // A new lobby of that kind led by the player ("SEN", his race), with the map-boss fields; draws it.
    virtual void _test_lobisini_ac(const std::string& lobi_turu, const std::string& boss_turu = {},
                                   int zorluk = 1, bool gercek_deneme = false);
    // The lobby screen "TEST_LOBISI": seat cards and the one next step (invite, accept, start).
    virtual void _test_lobisini_ciz();
    // The bot profiles the invite button draws from, by world and lobby kind.
    virtual motor::Array _arena_rakip_profilleri_al();
    // Starts the lobby's battle once every seat is taken and ready; nothing while a lobby battle runs.
    virtual void _test_lobi_savasini_baslat();
    // Ends a lobby battle's state and puts the two-lane board back.
    virtual void _test_savasini_temizle();
    // The multiplayer test centre (with a local world, the world's players screen instead).
    virtual void _cok_oyunculu_test_merkezi_ac();
    // The trial's choice of map boss, each at difficulty 1 and no real attempt.
    virtual void _test_boss_secim_ekrani_ac();
    // -- Lobby battles --
    // The "pvp" (two lanes, 50 a side) or "kale" (four lanes, 200 a side) battle of two teams, no waves.
    virtual void _test_rekabet_savasini_yukle(const std::string& savas_turu);
    // One state per bot member of the lobby: side, energy, spending limit, formation position.
    virtual void _test_bot_savas_durumlarini_hazirla();
    // Every bot of that side sends in at most one unit, or keeps waiting for energy or a free entry cell.
    virtual void _test_bot_askerlerini_cikar(const std::string& taraf);
    // Every bot's per-turn energy; under a bot take-over the energy view follows the left bot.
    virtual void _test_bot_enerjilerini_arttir();
    // -- Castle duel --
    // Starts a duel from the world's match record; `otomatik`: bots play both sides.
    virtual void kale_duello_baslat(const motor::Dictionary& mac, bool otomatik);
    // Ends the duel once: the last replay frame, the result record and (shown duels) the world and screen.
    virtual void _kale_duello_bitir(const std::string& kazanan, const std::string& neden);
    // One replay frame at a turn's start (and at the end); nothing outside a duel.
    virtual void _kale_tekrar_kaydet();
    // The duel's elf aura of one side: opened once, its armour on every unit of that side, its heal at the
    // start of that side's pass.
    virtual void _kale_duello_aura_ac(const std::string& taraf, int yildiz);
    virtual void _kale_duello_aura_zirh(Asker& asker);
    virtual void _kale_duello_aura_iyilestir(const std::string& taraf);
    // -- Arena and map-castle match --
    // The arena ranking "ARENA_SIRALAMA" of the player's group, ten lines at most.
    virtual void _arena_siralamasini_ac();
    // A "pvp" lobby of that arena group, when it is the player's group and (with a world) a right and a
    // candidate are left.
    virtual void _arena_lobisini_ac(int grup);
    // The player's arena group: min(3, commanders unlocked).
    int _arena_grubu_al();
    // A bot member of a map-castle lobby: no formation, stars or technologies.
    virtual motor::Dictionary _harita_kale_bot_uyesi_olustur(const motor::Dictionary& profil,
                                                             const std::string& takim, int slot, int sira);
    // Adds one to the world's arena counter of the player ("galibiyet" or "yenilgi") and saves the world.
    virtual void _dunya_arena_sonucunu_say(motor::Node* dunya, const std::string& alan);
    // -- Operations of other parts these call --
    // The world node's bot profiles (profiller).
    virtual motor::Array _dunya_bot_profilleri_al(motor::Node* dunya);
    // The world rules service's arena_adaylari of a group.
    virtual motor::Array _dunya_arena_adaylari_al(motor::Node* dunya, int grup);
    // The world rules service's bot_al (empty for an unknown id).
    virtual motor::Dictionary _dunya_bot_al(motor::Node* dunya, const std::string& bot_id);
    // The world rules service's bot_boss_hakki_var for now.
    virtual bool _dunya_bot_boss_hakki_var(motor::Node* dunya, const motor::Dictionary& profil);
    // The world node's kale_macini_bitir (the result of a duel shown live).
    virtual void _dunya_kale_macini_bitir(motor::Node* dunya, const std::string& mac_id,
                                          const motor::Dictionary& sonuc);
    // Sets the world node's canli_kale_oyunu to this scene.
    virtual void _dunya_canli_kale_oyunu_ayarla(motor::Node* dunya);

    // ==== Image loading, unit animations and battle scenery ====
    // A picture by resource path, found by its folded file name when it is not where the path says; null
    // (with a console line, once per path) when it cannot be had, and always in the fast mode.
    virtual motor::ImagePtr _png_texture_yukle(const std::string& resim_yolu);
    // A new frame set with the animation "default" of the pictures that load, in order.
    virtual std::shared_ptr<motor::SpriteFrames> _sprite_frames_pnglerden_olustur(
        const std::vector<std::string>& resim_yollari, double hiz, bool dongu);
    virtual std::string _res_icinde_dosya_bul(const std::string& dosya_adi);
    virtual std::string _dosya_adi_eslestirme_anahtari_al(const std::string& metin);
    // The frame set a unit type shows for an animation kind ("yurume", "saldiri", "olum"; "uyuma" counts as
    // "olum", any other kind as "yurume"), drawn stand-ins where its pictures are missing; null for a type
    // without pictures. Needs no tree, so a bare scene object answers it too.
    virtual std::shared_ptr<motor::SpriteFrames> _asker_kare_seti_al(const std::string& asker_turu,
                                                                     const std::string& animasyon_tipi);
    // Gives the record's sprite the frames of the kind for its type, mirrored by its direction where the
    // type is, and plays it. Nothing for a record whose label is no animated sprite, and in the fast mode.
    virtual void _asker_animasyonunu_degistir(Asker& asker, const std::string& animasyon_tipi);
    // The same on the pieces of a record (the replay panel's sprites have no record).
    virtual void _sprite_animasyonunu_degistir(motor::AnimatedSprite2D* sprite, const std::string& asker_turu,
                                               int yon, const std::string& animasyon_tipi);
    // The demons' pictures of a kind: two walk or attack pictures, or the death picture.
    virtual std::vector<std::string> _iblis_animasyon_resimlerini_al(const std::string& asker_turu,
                                                                     const std::string& animasyon_tipi);

    virtual void _savas_arkaplanini_olustur();
    virtual std::string _savas_arka_plan_dosyasi_al();
    virtual void _savas_arka_planini_guncelle();
    // A picture rectangle at that place and size, or a colour box of `yedek_renk` when the picture is not
    // among the resources; not yet added anywhere.
    virtual std::unique_ptr<motor::Control> _arkaplan_nesnesi_olustur(const std::string& dosya_yolu,
                                                                      motor::Vec2 konum, motor::Vec2 boyut,
                                                                      motor::Color yedek_renk);
    virtual void _oyuncu_ana_kale_gorselini_guncelle();
    virtual void _osmanli_portal_gorselini_goster(bool goster);
    virtual void _harita_boss_mekan_gorselini_guncelle();
    virtual void _kale_portal_kutularini_seffaflastir();
    virtual void _bolum_ui_olustur();
    virtual void _bolum_label_guncelle();

protected:
    // Looks the main scene's nodes up, then runs the start-up.
    void _ready() override;
    // The start-up sequence; runs once when the scene has joined the tree and its nodes were looked up.
    virtual void _baslangic();
    // Fills the five node fields from the nodes of those names below the scene (missing ones stay empty).
    void _sahne_dugumlerini_bul();

public:
    // ==== Module machinery ====
    // Module id to the one module object of this scene. Declared last, so modules are destroyed before the
    // fields they might still read.
    std::map<std::string, std::unique_ptr<DuzenModulu>, std::less<>> duzen_modul_onbellegi;

private:
    // The modules already asked for through _modul, by their place in DUZEN_MODULLERI (a battle turn asks
    // for some of them on every lane); they live in duzen_modul_onbellegi as long as the scene.
    std::array<DuzenModulu*, DUZEN_MODUL_SAYISI> duzen_modul_yerleri{};

    // The module of class T, through _duzen_modulu_al (T::KIMLIK names its id).
    template <class T> T& _modul();
};

// Builds the nodes the main scene gives the battle scene on the 1600 x 900 canvas: the backmost layer, the
// battlefield with its "KALE" and "PORTAL" boxes and the numbered cells of lanes 1 and 2, the turn button and
// the two lane buttons. Call before the scene enters the tree.
void ana_sahne_dugumlerini_kur(Zarvenik& sahne);

// A battle scene with the main scene's nodes, ready to be added to the tree.
std::unique_ptr<Zarvenik> zarvenik_sahnesi_olustur();

} // namespace oyun
