// The pending-command file: reading any bytes never changes the file; a record that reads is written and read
// back the same, and its command body holds exactly the four sent keys with whole numbers as integers.
#include "ag/BekleyenKomut.hpp"
#include "hedef_ortami.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const fuzz::GeciciKlasor& klasor = fuzz::gecici_klasor();
    klasor.temizle();
    const std::string yol = klasor / "tam_oyun_bekleyen.json";
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    fuzz::dosyaya_yaz(yol, bayt);

    const motor::Dictionary kayit = oyun::bekleyen_oku(yol, 1);
    FUZZ_GEREKLI(motor::fs::read_file(yol) == std::string(bayt), "okumak dosyayı değiştirdi");
    FUZZ_GEREKLI(oyun::bekleyen_gecerli_mi(kayit), "geçersiz bir kayıt bekleyen sayıldı");
    if (kayit.empty())
        return 0;
    const motor::Dictionary govde = oyun::komut_govdesi(kayit);
    FUZZ_GEREKLI(govde.size() == 4 && govde.has("request_id") && govde.has("revision") &&
                     govde.has("action") && govde.has("args"),
                 "komut gövdesinde dört anahtar yok");
    FUZZ_GEREKLI(govde.get("args") == kayit.get("args"), "gönderilen argümanlar kayıttakilerden farklı");
    FUZZ_GEREKLI(oyun::bekleyen_yaz(yol, kayit), "okunan kayıt yazılamadı");
    FUZZ_GEREKLI(oyun::bekleyen_oku(yol, 1) == kayit, "yazılan kayıt aynı okunmadı");
    return 0;
}
