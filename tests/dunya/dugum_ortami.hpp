// Test surroundings of the world node: a scene tree stepped by hand, the two files in a temporary folder,
// and a stand-in duel scene whose turns and result the test decides.
#pragma once

#include "dunya/DenemeDunyasi.hpp"
#include "dunya_ortami.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"

#include <memory>
#include <string>
#include <vector>

namespace dunya_test {

using oyun::DenemeDunyasi;

// A hidden duel scene that plays `tur_sayisi` turns and then ends with `kazanan`.
class SahteDuello : public oyun::Zarvenik
{
public:
    struct Kayit
    {
        std::vector<std::string> baslatilanlar; // match ids, in start order
        int oynanan_tur = 0;
        int tur_sayisi = 10;
        std::string kazanan = "portal";
    };
    explicit SahteDuello(Kayit& k) : kayit(k) { oyun::ana_sahne_dugumlerini_kur(*this); }

    void kale_duello_baslat(const motor::Dictionary& mac, bool otomatik) override
    {
        EXPECT_TRUE(otomatik);
        EXPECT_TRUE(kale_duello_hizli);
        kayit.baslatilanlar.push_back(mac.get_string("id"));
        kale_duello_mac = mac;
        kale_duello_sonuc = motor::Dictionary();
        kale_tekrar_kareleri = motor::Array();
        oyun_bitti = false;
        bot_turu = 0;
    }
    motor::Task<void> tur_bitir() override
    {
        ++kayit.oynanan_tur;
        kale_tekrar_kareleri.push_back(motor::Dictionary{{"tur", bot_turu}});
        ++bot_turu;
        if (bot_turu >= kayit.tur_sayisi) {
            oyun_bitti = true;
            kale_duello_sonuc = motor::Dictionary{{"kazanan", kayit.kazanan},
                                                  {"tur", bot_turu},
                                                  {"tekrar", kale_tekrar_kareleri.duplicate(true)}};
        }
        co_return;
    }

    Kayit& kayit;
};

class DunyaDugumu : public ::testing::Test
{
protected:
    motor_test::TempDir dizin;
    const std::string dunya_yolu = dizin / "deneme_dunyasi.json";
    const std::string profil_yolu = dizin / "oyuncu_profili.json";
    // Half past a minute: a whole minute would save by itself and spend a write failure a test injects.
    ElleSaat saat{tr(2026, 3, 2, 12, 0, 30)};
    // Whether the tree knows the battle scene the hand-overs change to.
    bool savas_sahnesi_kayitli = true;
    std::unique_ptr<motor::SceneTree> agac = std::make_unique<motor::SceneTree>();
    SahteDuello::Kayit duello;
    // Scene changes the node asked for, by name.
    std::vector<std::string> acilan_sahneler;

    // A world node on a fresh tree (a restart of the program), started as the game starts it.
    DenemeDunyasi* baslat()
    {
        agac.reset();
        agac = std::make_unique<motor::SceneTree>();
        if (savas_sahnesi_kayitli) {
            agac->register_scene("zarvenik", [this] {
                acilan_sahneler.push_back("zarvenik");
                return std::make_unique<motor::Node>("YENI_SAVAS_SAHNESI");
            });
        }
        auto dugum = std::make_unique<DenemeDunyasi>(dunya_yolu, profil_yolu);
        dugum->gizli_sahne_olustur = [this] { return std::make_unique<SahteDuello>(duello); };
        return static_cast<DenemeDunyasi*>(agac->add_root_child(std::move(dugum)));
    }

    void kareler(int adet, double sure = 1.0 / 60.0) { motor::run_frames(*agac, adet, sure); }

    std::string oku(const std::string& yol) const { return motor::fs::read_file(yol).value_or("<yok>"); }
    motor::Dictionary dosyadaki_dunya() const { return motor::json::parse_object(oku(dunya_yolu)).value_or(motor::Dictionary()); }
    void yaz(const std::string& yol, const std::string& metin) const { ASSERT_TRUE(motor::fs::write_atomic(yol, metin)); }
};

} // namespace dunya_test
