// The world map scene HaritaEkrani: the 75 x 75 map of the 24 castles, pinch zoom, taps on castles, race
// corners and boss areas, the floating castle and boss panels, the castle action and the world refresh.
#pragma once

#include "dunya/KaleTurnuvaServisi.hpp"
#include "harita/HaritaGirdisi.hpp"
#include "harita/HaritaModeli.hpp"
#include "motor/controls.hpp"
#include "motor/image.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oyun {

class DenemeDunyasi;

// The pictures the map draws; a missing one is left out of the drawing.
struct HaritaResimleri
{
    motor::ImagePtr kale;
    motor::ImagePtr boss_hisari;
    motor::ImagePtr dekor;
};
HaritaResimleri harita_resimlerini_yukle();

// The whole map in map units: ground, trees, roads, boss areas, decor and castles, in that order.
void harita_ciz(motor::Canvas& tuval, const HaritaModeli& model, std::string_view secili_kale_id,
                const HaritaResimleri& resimler);

// The online map derives from this screen and replaces its virtual operations.
class HaritaEkrani : public motor::Control
{
public:
    static constexpr std::string_view SAHNE_ADI = "HaritaEkrani";
    static constexpr std::string_view SAVAS_SAHNESI = "zarvenik";
    static constexpr motor::Vec2 HARITA_PIVOTU{800.0, 450.0};
    static constexpr motor::Rect2 GERI_BUTONU_ALANI{65.0, 48.0, 180.0, 58.0};
    // Stacking levels of what opens over the map.
    static constexpr int PANEL_KATMANI = 500;
    static constexpr int RAPOR_KATMANI = 600;
    static constexpr int HAZIR_MAC_KATMANI = 450;
    static constexpr int KOMUTAN_KATMANI = 700;
    static constexpr int TEKRAR_KATMANI = 710;
    static constexpr int TURNUVA_KATMANI = 800;

    // The profile path defaults to the player profile in the per-user data directory.
    explicit HaritaEkrani(std::string profil_yolu = {});
    ~HaritaEkrani() override;

    // ==== Map state ====
    HaritaModeli model;
    std::string aktif_oyuncu_irki = "elf";
    motor::Weak<motor::Control> kale_bilgi_paneli;
    motor::Weak<motor::Control> boss_bilgi_paneli;
    std::string secili_kale_id;
    std::string yerel_oyuncu_kayit_yolu;
    motor::Dictionary kale_turnuvalari;
    KaleTurnuvaServisi kale_turnuva_servisi;
    std::string oyuncunun_bulundugu_kale_id;
    std::vector<std::string> oyuncunun_katildigi_kale_savaslari;
    motor::Weak<motor::Control> kale_turnuva_katmani;
    HaritaYakinlastirma yakinlastirma;
    motor::Weak<motor::Button> geri_butonu;

    // ==== Panels ====
    std::string deneme_kayit_bildirimi;
    motor::Weak<motor::Label> deneme_panel_metni;
    motor::Weak<motor::Button> deneme_kayit_butonu;
    motor::Weak<motor::Button> deneme_mac_bildirimi;
    motor::Weak<motor::Label> kale_geri_sayim;
    double kale_sayac_bekleme = 0.0;

    // The castle table as the map holds it (the online map places its castle names from it).
    std::vector<HaritaKalesi>& HARITA_KALELERI() { return model.kaleler; }

    // ==== Operations the online map replaces, in this order ====
    virtual void _baslangic();
    virtual motor::Dictionary _yerel_profili_sozluk_olarak_al();
    virtual bool _yerel_profili_sozlukten_kaydet(const motor::Dictionary& belge);
    virtual void _harita_oyuncu_durumunu_kaydet();
    virtual void _oyuncuyu_kale_savasina_kaydet(const HaritaKalesi& kale);
    virtual void _bosslar_diyari_butonu_basildi();
    virtual void _deneme_kale_paneli(const HaritaKalesi& kale);
    virtual void _deneme_savas_raporu_ac(const std::string& kale_id);
    virtual void _kare_adimi(double sure);

    // ==== The castle tournament of a map without a world ====
    // Joins the castle's war: the player's location, and the tournament once two races reach it.
    virtual void _kale_savasina_katil(const HaritaKalesi& kale);
    // The castle's tournament status line, translated.
    virtual std::string _kale_turnuva_durum_yazisi_al(const std::string& kale_id);
    // The castle's tournament table "KALE_TURNUVA_KATMANI" at a page (limited to the pages there are).
    virtual void _kale_turnuva_ekranini_ac(const std::string& kale_id, int sayfa = 0);
    std::vector<std::string> _kale_savasina_ulasan_irklar_al(const std::string& kale_id) const;
    motor::Dictionary _irk_kale_sayilarini_al() const;
    // Stores and returns the castle's new tournament; {} for an unknown or a start castle.
    motor::Dictionary _kale_turnuvasini_baslat(const std::string& kale_id, const std::vector<std::string>& irklar,
                                               const motor::Dictionary& kale_sayilari,
                                               const motor::Dictionary& oyuncu_sayilari = {});
    std::int64_t _oyuncunun_siradaki_mac_indexini_al(const motor::Dictionary& turnuva) const;
    // Hands the match to the battle scene through the profile's pending match; nothing with a ready world.
    void _harita_kale_macina_gec(const std::string& kale_id, std::int64_t mac_indexi);
    // Keeps the open table at its place on the screen after a zoom.
    void _kale_turnuva_katmanini_yerlestir();
    motor::Button* _kale_turnuva_sayfa_butonu_ekle(motor::Control* ebeveyn, const std::string& yazi, motor::Vec2 konum,
                                                   std::function<void()> islem, bool pasif);

    // ==== Map ====
    DenemeDunyasi* _deneme_dunyasi_al() const;
    static std::vector<std::string> _benzersiz_string_dizisi_al(const motor::Variant& deger);
    void _harita_profilini_yukle();
    std::string _irkin_ilk_ana_kalesini_al(std::string_view irk) const { return model.ilk_ana_kale(irk); }
    void _haritadan_ana_menuye_don();
    static motor::Vec2 _harita_hucresi_pozisyonu_al(int x, int y) { return harita::hucre_pozisyonu(x, y); }
    static motor::Vec2 _kale_merkezi_al(const HaritaKalesi& k) { return harita::hucre_merkezi(k.x, k.y); }
    HaritaKalesi* _kale_bilgisini_id_ile_al(std::string_view id) { return model.kale_al(id); }
    void _kale_baglanti_agini_olustur() { model.baglanti_agini_olustur(); }
    std::vector<const HaritaKalesi*> _kalenin_bagli_kalelerini_al(std::string_view id) const
    {
        return model.bagli_kaleler(id);
    }
    bool _kaleye_saldirilabilir_mi(std::string_view id, std::string_view irk) const
    {
        return model.saldirilabilir_mi(id, irk);
    }
    void _kale_sahibini_degistir(std::string_view id, std::string_view sahip, std::int64_t bonus_bitis = 0);
    std::int64_t _kale_bonusu_kalan_saniye_al(std::string_view id) const;
    const HaritaKalesi* _kale_bilgisini_fare_ile_al(motor::Vec2 nokta) const { return model.kale_fare_ile(nokta); }
    static motor::Rect2 _ana_kale_tiklama_alani_al(const HaritaKalesi& k) { return HaritaModeli::ana_kale_tiklama_alani(k); }
    static std::optional<BossAlani> _boss_diyari_fare_ile_al(motor::Vec2 nokta) { return HaritaModeli::boss_fare_ile(nokta); }
    bool _harita_yakinlastirma_girdisi(motor::InputEvent& olay);
    static motor::Vec2 _bilgi_paneli_konumu_al(const motor::Rect2& hedef, motor::Vec2 boyut, const motor::Rect2& gorunur)
    {
        return bilgi_paneli_konumu(hedef, boyut, gorunur, GERI_BUTONU_ALANI);
    }
    void _bilgi_panellerini_konumlandir();
    void _kale_bilgi_panelini_kapat();
    void _boss_diyari_panelini_kapat();
    // The input handler: every event, before any control.
    void _harita_girdisi(motor::InputEvent& olay);
    // The visible part of the canvas in map units (it shrinks as the zoom grows).
    motor::Rect2 _gorunur_alan() const;
    double yakinlastirma_orani() const { return yakinlastirma.zoom; }

    // ==== Panels and castle actions ====
    void _kale_bilgi_panelini_ac(const HaritaKalesi& kale);
    void _kale_savun_butonu_basildi(const HaritaKalesi& kale);
    void _kale_saldir_butonu_basildi(const HaritaKalesi& kale);
    void _deneme_kale_metnini_yenile();
    static std::string _kale_geri_sayim_metni(std::int64_t simdi);
    void _deneme_haritayi_yenile();
    void _boss_diyari_panelini_ac(const BossAlani& alan);
    motor::Label* _kale_panel_yazisi_ekle(motor::Control* ebeveyn, double y, const std::string& yazi, int boyut,
                                          motor::Color renk = motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    motor::Button* _kale_panel_butonu_ekle(motor::Control* ebeveyn, double y, const std::string& yazi,
                                           std::function<void()> islem, bool pasif = false);

    void draw(motor::Canvas& tuval) override;

protected:
    void _ready() override;
    void _process(double sure) override;

    // A floating panel over the map at its stacking level, placed by the placement rule for `hedef`.
    motor::Panel* _yuzen_panel_olustur(const std::string& ad, motor::Vec2 boyut, motor::Color renk,
                                       const motor::Rect2& hedef);
    // Closes the open castle panel and opens a new one of the castle `id`, selected; none when no castle has it.
    std::pair<const HaritaKalesi*, motor::Panel*> _secili_kale_paneli_ac(const std::string& id, const std::string& ad,
                                                                        motor::Vec2 boyut, motor::Color renk,
                                                                        motor::Rect2 (*hedef)(const HaritaKalesi&));
    // Takes a castle panel away at the end of the frame: it may be running the button that closes it.
    static void _paneli_kaldir(motor::Weak<motor::Control>& panel);

private:
    HaritaResimleri resimler_;
};

} // namespace oyun
