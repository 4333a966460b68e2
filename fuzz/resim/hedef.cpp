// Picture reader: any bytes decode within the size limits or fail with one error naming the input.
#include "hedef_ortami.hpp"
#include "motor/console.hpp"
#include "motor/image_io.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    // Created before decoding so that it catches the lines the decoder prints, which both branches
    // below count.
    motor::ConsoleCapture konsol;
    const motor::ImageResult sonuc = motor::decode_png(fuzz::bayt_gorunumu(veri, boyut), "girdi.png");
    if (sonuc) {
        const motor::Image& resim = *sonuc.image;
        FUZZ_GEREKLI(resim.width > 0 && resim.height > 0, "çözülen resim boş");
        FUZZ_GEREKLI(resim.width <= motor::MAX_IMAGE_SIDE && resim.height <= motor::MAX_IMAGE_SIDE,
                     "çözülen resim sınırları aşıyor");
        // Four bytes for each pixel, so a 2 x 2 picture needs 16. The cast on the width makes the
        // whole product a size_t instead of an int.
        FUZZ_GEREKLI(resim.rgba.size() == static_cast<std::size_t>(resim.width) * resim.height * 4,
                     "piksel verisi boyutla tutmuyor");
        FUZZ_GEREKLI(konsol.lines().empty(), "başarılı çözme konsola yazdı");
    } else {
        // The name to look for is the one handed to decode_png above.
        FUZZ_GEREKLI(sonuc.error.find("girdi.png") != std::string::npos, "hata girdiyi adlandırmıyor");
        FUZZ_GEREKLI(konsol.lines().size() == 1, "bir hata bir konsol satırı değil");
    }
    return 0;
}
