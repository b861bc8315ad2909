import type { DesktopTexts } from "../../texts";

// Buttons shared by the shell's sheets and dialogs.
export default {
  desktop: {
    common: {
      close: "Tutup",
      continue: "Lanjutkan",
      done: "Selesai",
      notNow: "Nanti saja",
      sendCode: "Kirim kode",
      sendAgain: "Kirim ulang",
      seconds: "{{seconds}} dtk",
      sending: "Mengirim…",
      signingIn: "Sedang masuk…",
      signOut: "Keluar",
    },
  },
} satisfies DesktopTexts;
