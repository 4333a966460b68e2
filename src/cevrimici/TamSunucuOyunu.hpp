// The online battle scene: every deciding method becomes a server command, each accepted state is applied
// (profile fields, then the screen its view names), local rules are off, and the state is polled.
#pragma once

#include "ag/ProgramAyarlari.hpp"
#include "motor/button.hpp"
#include "motor/dialogs.hpp"
#include "motor/line_edit.hpp"
#include "motor/task.hpp"
#include "motor/tween.hpp"
#include "sahne/zarvenik.hpp"

#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

class OyunSunucusu;
class SunucuIstemcisi;

class TamSunucuOyunu : public Zarvenik
{
public:
    static constexpr double SORGU_ARALIGI = 2.0;
    static constexpr double GOOGLE_SORGU_ARALIGI = 2.0;
    static constexpr std::uint64_t GOOGLE_AKIS_SINIRI_MS = 600000;

    TamSunucuOyunu();
    ~TamSunucuOyunu() override;

    // ==== Settings fixed at configuration (a copy, so tests can point them elsewhere) ====
    ProgramAyarlari ayarlar;

    // ==== The shell ====
    motor::Weak<OyunSunucusu> cloud;
    motor::Weak<SunucuIstemcisi> istemci;
    std::string dunya;
    bool oturum_acik = false;
    bool giris_isleniyor = false;
    bool komut_isleniyor = false;
    motor::Weak<motor::AcceptDialog> hata_penceresi;
    double sunucu_yenileme = 0.0;
    bool arka_plan_sorgusu = false;
    std::string oyuncu_liste_irki;
    bool oyuncu_liste_online = false;
    int oyuncu_liste_sayfa = 0;
    int arena_liste_grubu = -1;
    int arena_liste_sayfa = 0;
    // Set by the server battle view: a server battle is on screen, its base loader runs, its turns are being
    // sent, its units are being placed.
    bool sunucu_savas_aktif = false;
    bool gorsel_kuruluyor = false;
    bool kuyruk_isleniyor = false;
    bool ag_gorseli_yukleniyor = false;

    // ==== Server battle view ====
    // One unit of the attack-preparation effect: what it looked like before.
    struct AgHazirlikBirimi
    {
        motor::Weak<motor::AnimatedSprite2D> resim;
        motor::Vec2 olcek;
        motor::Color renk;
        std::shared_ptr<Asker> asker;
        std::string animasyon;
    };
    // network_id as text to the record shown for it; lives from one display to the next.
    std::map<std::string, std::shared_ptr<Asker>, std::less<>> sunucu_birimleri;
    // Move sets waiting to be sent; the first is the turn in flight.
    motor::Array tur_kuyrugu;
    // The effect's tweens, one per picture and owned by it, so they die with the picture.
    std::vector<motor::Weak<motor::Tween>> ag_hazirlik;
    std::int64_t ag_hazirlik_baslangic_ms = -1;
    std::vector<AgHazirlikBirimi> ag_hazirlik_birimleri;
    // Replay budget of the next display; negative: the default budget.
    double ag_sonraki_gorsel_butce = -1.0;
    // The group-battle or duel turn number last drawn.
    int son_grup_turu = -1;
    motor::Weak<motor::Label> duel_sure_yazisi;
    std::int64_t duel_saat_baslangici = 0;
    int duel_saat_saniye = 0;
    // Counts displays: a display that finds a newer one started (or the battle left) after a wait stops.
    std::uint64_t savas_gorunumu_no = 0;

    // ==== Sign-in and accounts ====
    motor::Weak<motor::OptionButton> giris_dunya;
    motor::Weak<motor::LineEdit> giris_kod;
    motor::Weak<motor::Button> giris_buton;
    motor::Weak<motor::Label> giris_mesaj;
    motor::Weak<motor::Button> google_giris_buton;
    motor::Weak<motor::Button> google_bagla_buton;
    int google_akis_no = 0;
    bool google_giris_zorunlu = false;
    // The last sign-in answered "google_signin_required": Google and review sign-in are allowed even while a
    // command is pending, or the expired account could never deliver it.
    bool google_girisi_istendi = false;
    motor::Weak<motor::Label> profil_ad_yazisi;
    motor::Weak<motor::ConfirmationDialog> oyuncu_adi_penceresi;
    std::string oyuncu_adi_taslagi;
    bool oyuncu_adi_kaydediliyor = false;

    // Every field above belongs to the local group: no server data writes it.
    bool _yerel_alan_mi(std::string_view ad) const override;

    // ==== Commands, state application and view routing (what later online screens extend) ====
    // The one command entry of the screens: refuses while another is in flight, checks the chat rules for
    // "chat" and "quick_chat", sends, and on success applies the profile and opens the view.
    motor::Task<bool> _komut(std::string eylem, motor::Array argumanlar = {});
    // Starts _komut owned by the scene, for forwarders that return at once.
    void _komut_baslat(const std::string& eylem, motor::Array argumanlar = {});
    // The same at the next idle moment (after this frame's work).
    void _komut_ertele(const std::string& eylem, motor::Array argumanlar = {});
    // Opens the screen the state's view names (waits while a battle view loads).
    virtual motor::Task<void> _gorunumu_ac();
    // Writes the state's profile into the scene through OyunProfilAlanlari::FIELDS, then the language,
    // the race-dependent parts, the bot profiles and the name label.
    virtual void _profil_uygula();
    // One field of a group by name, typed by the field (the profile table and the server battle view).
    bool _alan_yaz(std::string_view ad, const motor::Variant& deger, AlanGrubu grup = AlanGrubu::Profil);
    // A deep copy in which every number without a fraction is a whole number.
    static motor::Variant _sayilari_duzelt(const motor::Variant& deger);
    // The connection-error dialog for the connection's error code.
    virtual void _baglanti_hatasi();
    // A small notice with one confirming button; the text is shown as written.
    void _bildirim_goster(const std::string& metin);
    motor::Task<void> _dunyayi_yukle();
    bool _giris_ayarlarini_kaydet();
    // The state held by the connection ({} without one).
    motor::Dictionary _durum() const;

    // ==== Player directory and the hub's online row ====
    bool _oyunculari_ac_var_mi() const override { return true; }
    void _oyunculari_ac() override;
    void _oyuncu_listesine_don();

    // ==== Social screens: drawn from the state only, rebuilt by the refresh ====
    virtual void _oyuncu_listesini_ac(const std::string& irk, bool sadece_cevrimici, int sayfa);
    // Nothing when the world view has no such player.
    virtual void _canli_oyuncu_profilini_ac(const std::string& oyuncu);
    virtual void _arena_siralama_listesi_ac(int grup, int sayfa);
    void _arena_siralamasini_ac() override;
    // The boss lobby with that page of invitable players; the main menu without a lobby.
    virtual void _lobi_ekrani_ac(int sayfa);
    // Page 0: the view routing and the refresh.
    virtual void _lobi_ekrani_ac() { _lobi_ekrani_ac(0); }
    virtual void _duel_bekleme_ekrani();
    // The incoming-invitation panel over every menu layer; never over a server battle.
    virtual void _duel_davetini_guncelle();
    // The main menu's boss-invitation button.
    virtual void _davet_dugmesini_guncelle();
    bool _oyuncu_klanlarini_ac_var_mi() const override { return true; }
    void _oyuncu_klanlarini_ac() override;
    // Without a player clan both open the player-clan page.
    void _klan_ekrani_ac() override;
    void _klan_teknolojileri_ekrani_ac() override;
    std::int64_t _deneme_klan_puani() override;
    // "SEN" for this player, else the world view's name, else the id's first 8 characters.
    std::string _oyuncu_adi(const std::string& kimlik) const;
    // A yes/no question over the scene; `islem` runs only on yes.
    void _onay_sor(const std::string& soru, std::function<void()> islem);

    // ==== Server battle view ====
    // Shows the state's battle: first layout, properties, frames within the budget, final units, report.
    virtual motor::Task<void> _savas_goruntusu_yukle();
    // The server's battle properties into the battle group of the fields (never the names the client keeps).
    virtual void _battle_properties(const motor::Dictionary& ozellikler);
    // Makes the shown soldiers match one server unit list; completes when its moves end.
    virtual motor::Task<void> _birimleri_goster(motor::Array birimler, motor::Dictionary animasyonlar,
                                                double sure);
    // Ends a removed unit's nodes after its death picture.
    virtual motor::Task<void> _olum_gorselini_sonlandir(std::shared_ptr<Asker> asker);
    // Queues the lane orders as one move set and starts the sender.
    motor::Task<void> tur_bitir() override;
    // Sends the queued move sets one by one.
    virtual motor::Task<void> _turlari_isle();
    virtual void _tur_saldiri_hazirligi_baslat();
    virtual void _tur_saldiri_hazirligi_bitir();
    void _tur_kuyrugu_gorunumunu_guncelle() override;
    void _kale_canlarini_guncelle() override;
    // The duel clock label and the forfeit button of a duel battle.
    virtual void _duel_savas_dugmeleri();
    virtual void _duel_saati_esitle();
    virtual void _duel_sure_yazisini_guncelle();
    void _ilk_savas_ipucunu_goster() override;
    // Whether the state's battle is a group battle or a duel (both are polled and drawn by turn number).
    bool _sirali_sunucu_savasi_mi() const;
    // The chat-safety overlay, not yet in the tree.
    virtual std::unique_ptr<motor::Node> _sohbet_guvenligi_katmani_olustur();

    // ==== Chat ====
    void _deneme_mesajlarini_yukle() override;
    void _mesajlasma_ekrani_ac(const std::string& kanal = {}) override;
    void _yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi) override;
    // The castle picker shows only for a phrase that names a castle, and such a phrase needs one picked.
    void _hizli_mesaj_kuralini_uygula();
    motor::Task<void> _hizli_mesaj_gonder();

    // ==== Sign-in and accounts ====
    void _oyuncu_giris_ekrani_olustur() override;
    void _giris_dunya_secimini_goster(bool goster);
    motor::Task<motor::Dictionary> _google_giris_ayarlarini_yukle();
    motor::Task<void> _sunucuya_baglan();
    void _irk_secildi(const std::string& irk_turu) override;
    void _giris_hatasi(const motor::Dictionary& yanit);
    motor::Task<void> _google_giris_baslat(std::string mod);
    void _google_giris_hatasi(const std::string& mesaj);
    void _inceleme_girisini_ac();
    void _profil_ekrani_ac() override;
    std::string _sunucu_oyuncu_adi();
    void _profil_adini_guncelle();
    void _oyuncu_adi_penceresini_ac();
    motor::Task<void> _oyuncu_adini_kaydet();
    void _hesap_ekrani_ac();
    void _sohbet_guvenligini_ac();
    // The provider of the stored identity: "google", "review", "guest" (a device secret) or "" (none).
    std::string _kimlik_turu() const;

    // ==== Local rules switched off ====
    void _yerel_oyuncu_profilini_yukle() override;
    bool _yerel_oyuncu_profilini_kaydet() override { return false; }
    bool _gunluk_haklari_gerekirse_yenile() override { return false; }
    bool _giris_odulu_bugunku_girisi_kaydet() override { return false; }
    void _deneme_dunyasini_esitle() override {}
    void _deneme_oyuncusunu_yayinla() override {}
    void _deneme_giris_hediyelerini_al() override {}
    bool _deneme_savas_hakki_kullan(const std::string& etkinlik_turu, const motor::Array& bot_idleri = {},
                                    const std::string& bilet = {}) override;
    void _deneme_oyuncularini_goster(const std::string& irk = {}, int sayfa = 0) override;
    bool _slot_dolu_mu(int slot_satiri, int konum) override;
    void _oyunu_bitir(bool) override {}
    void _savasi_berabere_bitir() override {}
    void _bolum_secim_ekrani_olustur() override;
    void _savas_raporu_devam_pressed() override;

    // ==== Forwarders that send a command ====
    bool _egitim_tamamla_var_mi() const override { return true; }
    void _egitim_tamamla(const std::string& egitim) override;
    void _bolum_secildi(int secilecek_bolum) override;
    bool _bolumu_yukle(int yeni_bolum_no, const std::string& deneme_turu = "hikaye") override;
    void _asi_komutan_bolumu_secildi(const std::string& irk, int bolum) override;
    bool _boss_bolumunu_yukle(const std::string& boss_turu = "kizilkan_azap") override;
    void _osmanli_devriyesi_savasini_yukle(int devriye_seviyesi) override;
    void _harita_boss_savasini_yukle(const std::string& boss_turu, int zorluk = 1) override;
    void _harita_bossu_secildi(const std::string& boss_turu, int zorluk = 1) override;
    void _giris_odulunu_al(int gun) override;
    void _giris_odulu_komutani_sec(const std::string& asker_turu) override;
    void _kisisel_teknoloji_gelistir(const std::string& tekno) override;
    void _klan_teknoloji_gelistir(const std::string& tekno) override;
    void _profil_avatarini_sec(const std::string& asker_turu) override;
    void _profil_dilini_sec(const std::string& dil) override;
    bool _ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar = false) override;
    bool _ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar) override;
    bool _asker_parcalarini_ruha_cevir(const std::string& asker_turu) override;
    bool _asker_yildizini_yukselt(const std::string& asker_turu) override;
    motor::Dictionary _hizli_tamamla(const std::string& tur, const std::string& irk = {},
                                     int adet = 1) override;
    void _arena_lobisini_ac(int grup) override;

protected:
    void _baslangic() override;
    void _process(double delta) override;

private:
    motor::Task<void> _baslangic_devami();
    motor::Task<void> _arka_plan_sorgusu();
    motor::Task<void> _savastan_ayril(bool harita, bool grup_bossu, bool arena);
    motor::Task<void> _ilk_savas_ipucunu_onayla(motor::Weak<motor::Control> ipucu);
    motor::Task<void> _komut_gorevi(std::string eylem, motor::Array argumanlar);
    motor::Task<void> _hata_sonrasi_yeniden_dene(std::string kod);
    // Applies the profile and opens the view when the reload succeeded.
    motor::Task<bool> _durumu_yenile();
    motor::Task<void> _inceleme_girisi(std::string parola);
    motor::Task<void> _hesaptan_cik();
    motor::Task<void> _irk_karakteri_olustur(std::string irk);
    motor::Task<void> _sohbet_mesaji_gonder(std::string metin, std::string alici);
    // The login screen's typed invite code into the client, and `dunya` from the world picker.
    void _giris_alanlarini_al();
    // Google sign-in is required: no invite field, the buttons say where they lead.
    void _google_zorunlulugunu_goster();
    // A pending command bars Google and review sign-in (a message says so), unless the stored account's
    // session ended.
    bool _bekleyen_girisi_engelliyor();
    void _giris_butonlarini_etkinlestir(bool etkin);
    void _giris_mesaji(const std::string& metin);
};

// A battle scene of the online configuration with the main scene's nodes.
std::unique_ptr<TamSunucuOyunu> tam_sunucu_sahnesi_olustur();

} // namespace oyun
