import type { DesktopTexts } from "../../texts";

// The collection library's signed-out invitation.
export default {
  desktop: {
    qrLogin: {
      description: "Masuk untuk menyinkronkan proyek, klip, dan koleksi Anda di semua perangkat.",
    },
  },
} satisfies DesktopTexts;
