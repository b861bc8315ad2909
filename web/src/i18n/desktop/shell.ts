import { defineTexts } from "../texts";

// The shell's navigation, project rail, palette, status-line messages and its stand-ins for
// screens that a version does not have yet.
export default defineTexts({
  en: {
    nav: { commands: "Commands", account: "Account and settings" },
    rail: {
      workspace: "Workspace",
      find: "Find anything",
      cloudConnected: "Cloud connected",
      cloudSynced_one: "{{count}} cloud production synced.",
      cloudSynced_other: "{{count}} cloud productions synced.",
      localPreview: "Local drafts",
      cloudAfterSignIn: "Sign in to sync your cloud productions.",
    },
    palette: {
      label: "Command palette",
      placeholder: "Jump to a production or command…",
      none: "No matching production or command.",
      action: "Action",
      navigate: "Navigate",
      settings: "Settings",
      production: "Production",
      open: "Open",
      toggle: "Show or hide",
    },
    toast: {
      connected_one: "Connected securely · cloud productions found: {{count}}.",
      connected_other: "Connected securely · cloud productions found: {{count}}.",
      disconnected: "Signed out. Local drafts are still available.",
      draft: "Draft created on this computer. No credits were used.",
    },
    library: { allWork: "All work" },
    studio: { preview: "Preview" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "The last known chapter is still shown. Try refreshing its details.",
        },
        localDraft: {
          body: "You are signed in. This saved draft has not been submitted to the cloud and cannot generate yet.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta deletion scheduled. Your other Veltrop products are unchanged.",
    },
    crash: {
      title: "Sorvanta Studio hit a problem",
      body: "Reload the window. If the problem comes back, start again from an empty workspace.",
      reload: "Reload",
      reset: "Start from an empty workspace",
    },
  },
  Hans: {
    nav: { commands: "命令", account: "账户与设置" },
    rail: {
      workspace: "工作区",
      find: "查找任何内容",
      cloudConnected: "已连接云端",
      cloudSynced_one: "已同步 {{count}} 个云端作品。",
      cloudSynced_other: "已同步 {{count}} 个云端作品。",
      localPreview: "本地草稿",
      cloudAfterSignIn: "登录后即可同步云端作品。",
    },
    palette: {
      label: "命令面板",
      placeholder: "跳转到作品或命令…",
      none: "没有匹配的作品或命令。",
      action: "操作",
      navigate: "导航",
      settings: "设置",
      production: "作品",
      open: "打开",
      toggle: "显示或隐藏",
    },
    toast: {
      connected_one: "已安全连接 · 找到云端作品：{{count}} 个。",
      connected_other: "已安全连接 · 找到云端作品：{{count}} 个。",
      disconnected: "已退出登录。本地草稿仍可使用。",
      draft: "草稿已在这台电脑上创建，未消耗积分。",
    },
    library: { allWork: "全部作品" },
    studio: { preview: "预览" },
    studioEmpty: {
      states: {
        cloudReadFailed: { body: "仍显示最近一次获取的章节。请尝试刷新详情。" },
        localDraft: { body: "你已登录。此草稿尚未提交到云端，暂时无法生成。" },
      },
    },
    accountDeletion: {
      scheduledNotice: "已安排注销 Sorvanta 账户。你的其他 Veltrop 产品不受影响。",
    },
    crash: {
      title: "Sorvanta Studio 遇到问题",
      body: "请重新加载窗口。如果问题再次出现，请从空白工作区重新开始。",
      reload: "重新加载",
      reset: "从空白工作区开始",
    },
  },
  Hant: {
    nav: { commands: "指令", account: "帳戶與設定" },
    rail: {
      workspace: "工作區",
      find: "尋找任何內容",
      cloudConnected: "已連線雲端",
      cloudSynced_one: "已同步 {{count}} 個雲端作品。",
      cloudSynced_other: "已同步 {{count}} 個雲端作品。",
      localPreview: "本機草稿",
      cloudAfterSignIn: "登入後即可同步雲端作品。",
    },
    palette: {
      label: "指令面板",
      placeholder: "跳至作品或指令…",
      none: "沒有符合的作品或指令。",
      action: "動作",
      navigate: "瀏覽",
      settings: "設定",
      production: "作品",
      open: "開啟",
      toggle: "顯示或隱藏",
    },
    toast: {
      connected_one: "已安全連線 · 找到雲端作品：{{count}} 個。",
      connected_other: "已安全連線 · 找到雲端作品：{{count}} 個。",
      disconnected: "已登出。本機草稿仍可使用。",
      draft: "草稿已在這台電腦上建立，未消耗點數。",
    },
    library: { allWork: "所有作品" },
    studio: { preview: "預覽" },
    studioEmpty: {
      states: {
        cloudReadFailed: { body: "仍顯示最近一次取得的章節。請嘗試重新整理詳細資料。" },
        localDraft: { body: "你已登入。此草稿尚未提交到雲端，暫時無法生成。" },
      },
    },
    accountDeletion: {
      scheduledNotice: "已排定註銷 Sorvanta 帳戶。你的其他 Veltrop 產品不受影響。",
    },
    crash: {
      title: "Sorvanta Studio 發生問題",
      body: "請重新載入視窗。如果問題再次出現，請從空白工作區重新開始。",
      reload: "重新載入",
      reset: "從空白工作區開始",
    },
  },
  ja: {
    nav: { commands: "コマンド", account: "アカウントと設定" },
    rail: {
      workspace: "ワークスペース",
      find: "何でも検索",
      cloudConnected: "クラウドに接続済み",
      cloudSynced_one: "{{count}} 件のクラウド作品を同期しました。",
      cloudSynced_other: "{{count}} 件のクラウド作品を同期しました。",
      localPreview: "ローカルの下書き",
      cloudAfterSignIn: "サインインするとクラウドの作品を同期できます。",
    },
    palette: {
      label: "コマンドパレット",
      placeholder: "作品やコマンドへ移動…",
      none: "一致する作品やコマンドはありません。",
      action: "操作",
      navigate: "移動",
      settings: "設定",
      production: "作品",
      open: "開く",
      toggle: "表示／非表示",
    },
    toast: {
      connected_one: "安全に接続しました · クラウド作品：{{count}} 件。",
      connected_other: "安全に接続しました · クラウド作品：{{count}} 件。",
      disconnected: "サインアウトしました。ローカルの下書きは引き続き使えます。",
      draft: "このコンピューターに下書きを作成しました。クレジットは消費していません。",
    },
    library: { allWork: "すべての作品" },
    studio: { preview: "プレビュー" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "最後に取得したチャプターを表示しています。詳細を更新してみてください。",
        },
        localDraft: {
          body: "サインイン済みです。この下書きはまだクラウドに送信されていないため、生成できません。",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta の削除を予約しました。ほかの Veltrop 製品には影響しません。",
    },
    crash: {
      title: "Sorvanta Studio で問題が発生しました",
      body: "ウィンドウを再読み込みしてください。問題が続く場合は、空のワークスペースからやり直してください。",
      reload: "再読み込み",
      reset: "空のワークスペースから始める",
    },
  },
  ko: {
    nav: { commands: "명령", account: "계정 및 설정" },
    rail: {
      workspace: "작업 공간",
      find: "무엇이든 찾기",
      cloudConnected: "클라우드 연결됨",
      cloudSynced_one: "클라우드 작품 {{count}}개를 동기화했습니다.",
      cloudSynced_other: "클라우드 작품 {{count}}개를 동기화했습니다.",
      localPreview: "로컬 초안",
      cloudAfterSignIn: "로그인하면 클라우드 작품을 동기화할 수 있습니다.",
    },
    palette: {
      label: "명령 팔레트",
      placeholder: "작품이나 명령으로 이동…",
      none: "일치하는 작품이나 명령이 없습니다.",
      action: "작업",
      navigate: "이동",
      settings: "설정",
      production: "작품",
      open: "열기",
      toggle: "표시/숨기기",
    },
    toast: {
      connected_one: "안전하게 연결됨 · 찾은 클라우드 작품: {{count}}개.",
      connected_other: "안전하게 연결됨 · 찾은 클라우드 작품: {{count}}개.",
      disconnected: "로그아웃했습니다. 로컬 초안은 계속 사용할 수 있습니다.",
      draft: "이 컴퓨터에 초안을 만들었습니다. 크레딧은 사용되지 않았습니다.",
    },
    library: { allWork: "모든 작품" },
    studio: { preview: "미리 보기" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "마지막으로 불러온 챕터를 표시하고 있습니다. 세부 정보를 새로 고쳐 보세요.",
        },
        localDraft: {
          body: "로그인되어 있습니다. 이 초안은 아직 클라우드에 제출되지 않아 생성할 수 없습니다.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Sorvanta 삭제가 예약되었습니다. 다른 Veltrop 제품은 그대로 유지됩니다.",
    },
    crash: {
      title: "Sorvanta Studio에 문제가 발생했습니다",
      body: "창을 다시 불러오세요. 문제가 계속되면 빈 작업 공간에서 다시 시작하세요.",
      reload: "다시 불러오기",
      reset: "빈 작업 공간에서 시작",
    },
  },
  es: {
    nav: { commands: "Comandos", account: "Cuenta y ajustes" },
    rail: {
      workspace: "Espacio de trabajo",
      find: "Buscar cualquier cosa",
      cloudConnected: "Nube conectada",
      cloudSynced_one: "{{count}} producción en la nube sincronizada.",
      cloudSynced_other: "{{count}} producciones en la nube sincronizadas.",
      localPreview: "Borradores locales",
      cloudAfterSignIn: "Inicia sesión para sincronizar tus producciones en la nube.",
    },
    palette: {
      label: "Paleta de comandos",
      placeholder: "Ir a una producción o comando…",
      none: "Ninguna producción ni comando coincide.",
      action: "Acción",
      navigate: "Navegar",
      settings: "Ajustes",
      production: "Producción",
      open: "Abrir",
      toggle: "Mostrar u ocultar",
    },
    toast: {
      connected_one: "Conexión segura · producciones en la nube encontradas: {{count}}.",
      connected_other: "Conexión segura · producciones en la nube encontradas: {{count}}.",
      disconnected: "Sesión cerrada. Los borradores locales siguen disponibles.",
      draft: "Borrador creado en este equipo. No se usaron créditos.",
    },
    library: { allWork: "Todo el trabajo" },
    studio: { preview: "Vista previa" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Se sigue mostrando el último capítulo conocido. Intenta actualizar sus detalles.",
        },
        localDraft: {
          body: "Has iniciado sesión. Este borrador guardado no se ha enviado a la nube y todavía no puede generarse.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Eliminación de Sorvanta programada. Tus otros productos de Veltrop no cambian.",
    },
    crash: {
      title: "Sorvanta Studio tuvo un problema",
      body: "Vuelve a cargar la ventana. Si el problema se repite, empieza de nuevo con un espacio de trabajo vacío.",
      reload: "Volver a cargar",
      reset: "Empezar con un espacio de trabajo vacío",
    },
  },
  th: {
    nav: { commands: "คำสั่ง", account: "บัญชีและการตั้งค่า" },
    rail: {
      workspace: "พื้นที่ทำงาน",
      find: "ค้นหาทุกอย่าง",
      cloudConnected: "เชื่อมต่อคลาวด์แล้ว",
      cloudSynced_one: "ซิงค์ผลงานบนคลาวด์แล้ว {{count}} รายการ",
      cloudSynced_other: "ซิงค์ผลงานบนคลาวด์แล้ว {{count}} รายการ",
      localPreview: "ฉบับร่างในเครื่อง",
      cloudAfterSignIn: "ลงชื่อเข้าใช้เพื่อซิงค์ผลงานบนคลาวด์ของคุณ",
    },
    palette: {
      label: "แผงคำสั่ง",
      placeholder: "ไปยังผลงานหรือคำสั่ง…",
      none: "ไม่พบผลงานหรือคำสั่งที่ตรงกัน",
      action: "การทำงาน",
      navigate: "นำทาง",
      settings: "การตั้งค่า",
      production: "ผลงาน",
      open: "เปิด",
      toggle: "แสดงหรือซ่อน",
    },
    toast: {
      connected_one: "เชื่อมต่ออย่างปลอดภัย · พบผลงานบนคลาวด์: {{count}} รายการ",
      connected_other: "เชื่อมต่ออย่างปลอดภัย · พบผลงานบนคลาวด์: {{count}} รายการ",
      disconnected: "ออกจากระบบแล้ว ฉบับร่างในเครื่องยังใช้งานได้",
      draft: "สร้างฉบับร่างบนคอมพิวเตอร์เครื่องนี้แล้ว ไม่มีการใช้เครดิต",
    },
    library: { allWork: "ผลงานทั้งหมด" },
    studio: { preview: "ตัวอย่าง" },
    studioEmpty: {
      states: {
        cloudReadFailed: { body: "ยังคงแสดงตอนล่าสุดที่ทราบ ลองรีเฟรชรายละเอียดอีกครั้ง" },
        localDraft: {
          body: "คุณลงชื่อเข้าใช้แล้ว ฉบับร่างที่บันทึกไว้นี้ยังไม่ได้ส่งขึ้นคลาวด์และยังสร้างไม่ได้",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "กำหนดการลบ Sorvanta แล้ว ผลิตภัณฑ์ Veltrop อื่นของคุณไม่เปลี่ยนแปลง",
    },
    crash: {
      title: "Sorvanta Studio พบปัญหา",
      body: "โหลดหน้าต่างใหม่ หากยังพบปัญหาอีก ให้เริ่มใหม่จากพื้นที่ทำงานว่าง",
      reload: "โหลดใหม่",
      reset: "เริ่มจากพื้นที่ทำงานว่าง",
    },
  },
  id: {
    nav: { commands: "Perintah", account: "Akun dan pengaturan" },
    rail: {
      workspace: "Ruang kerja",
      find: "Cari apa saja",
      cloudConnected: "Cloud terhubung",
      cloudSynced_one: "{{count}} produksi cloud disinkronkan.",
      cloudSynced_other: "{{count}} produksi cloud disinkronkan.",
      localPreview: "Draf lokal",
      cloudAfterSignIn: "Masuk untuk menyinkronkan produksi cloud Anda.",
    },
    palette: {
      label: "Palet perintah",
      placeholder: "Buka produksi atau perintah…",
      none: "Tidak ada produksi atau perintah yang cocok.",
      action: "Tindakan",
      navigate: "Navigasi",
      settings: "Pengaturan",
      production: "Produksi",
      open: "Buka",
      toggle: "Tampilkan atau sembunyikan",
    },
    toast: {
      connected_one: "Terhubung dengan aman · produksi cloud ditemukan: {{count}}.",
      connected_other: "Terhubung dengan aman · produksi cloud ditemukan: {{count}}.",
      disconnected: "Anda telah keluar. Draf lokal masih tersedia.",
      draft: "Draf dibuat di komputer ini. Tidak ada kredit yang digunakan.",
    },
    library: { allWork: "Semua karya" },
    studio: { preview: "Pratinjau" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Bab terakhir yang diketahui masih ditampilkan. Coba segarkan detailnya.",
        },
        localDraft: {
          body: "Anda sudah masuk. Draf tersimpan ini belum dikirim ke cloud dan belum bisa dibuat.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Penghapusan Sorvanta dijadwalkan. Produk Veltrop Anda yang lain tidak berubah.",
    },
    crash: {
      title: "Sorvanta Studio mengalami masalah",
      body: "Muat ulang jendela. Jika masalah muncul lagi, mulai ulang dari ruang kerja kosong.",
      reload: "Muat ulang",
      reset: "Mulai dari ruang kerja kosong",
    },
  },
  pt: {
    nav: { commands: "Comandos", account: "Conta e configurações" },
    rail: {
      workspace: "Espaço de trabalho",
      find: "Encontrar qualquer coisa",
      cloudConnected: "Nuvem conectada",
      cloudSynced_one: "{{count}} produção na nuvem sincronizada.",
      cloudSynced_other: "{{count}} produções na nuvem sincronizadas.",
      localPreview: "Rascunhos locais",
      cloudAfterSignIn: "Entre para sincronizar suas produções na nuvem.",
    },
    palette: {
      label: "Paleta de comandos",
      placeholder: "Ir para uma produção ou comando…",
      none: "Nenhuma produção ou comando corresponde.",
      action: "Ação",
      navigate: "Navegar",
      settings: "Configurações",
      production: "Produção",
      open: "Abrir",
      toggle: "Mostrar ou ocultar",
    },
    toast: {
      connected_one: "Conectado com segurança · produções na nuvem encontradas: {{count}}.",
      connected_other: "Conectado com segurança · produções na nuvem encontradas: {{count}}.",
      disconnected: "Você saiu. Os rascunhos locais continuam disponíveis.",
      draft: "Rascunho criado neste computador. Nenhum crédito foi usado.",
    },
    library: { allWork: "Todo o trabalho" },
    studio: { preview: "Pré-visualização" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "O último capítulo conhecido continua exibido. Tente atualizar os detalhes.",
        },
        localDraft: {
          body: "Você entrou. Este rascunho salvo ainda não foi enviado para a nuvem e não pode ser gerado.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice: "Exclusão do Sorvanta agendada. Seus outros produtos Veltrop não mudam.",
    },
    crash: {
      title: "O Sorvanta Studio encontrou um problema",
      body: "Recarregue a janela. Se o problema voltar, recomece com um espaço de trabalho vazio.",
      reload: "Recarregar",
      reset: "Começar com um espaço de trabalho vazio",
    },
  },
  de: {
    nav: { commands: "Befehle", account: "Konto und Einstellungen" },
    rail: {
      workspace: "Arbeitsbereich",
      find: "Alles finden",
      cloudConnected: "Cloud verbunden",
      cloudSynced_one: "{{count}} Cloud-Produktion synchronisiert.",
      cloudSynced_other: "{{count}} Cloud-Produktionen synchronisiert.",
      localPreview: "Lokale Entwürfe",
      cloudAfterSignIn: "Melde dich an, um deine Cloud-Produktionen zu synchronisieren.",
    },
    palette: {
      label: "Befehlspalette",
      placeholder: "Zu einer Produktion oder einem Befehl springen…",
      none: "Keine passende Produktion und kein passender Befehl.",
      action: "Aktion",
      navigate: "Navigieren",
      settings: "Einstellungen",
      production: "Produktion",
      open: "Öffnen",
      toggle: "Ein- oder ausblenden",
    },
    toast: {
      connected_one: "Sicher verbunden · gefundene Cloud-Produktionen: {{count}}.",
      connected_other: "Sicher verbunden · gefundene Cloud-Produktionen: {{count}}.",
      disconnected: "Abgemeldet. Lokale Entwürfe sind weiterhin verfügbar.",
      draft: "Entwurf auf diesem Computer erstellt. Es wurden keine Credits verbraucht.",
    },
    library: { allWork: "Alle Arbeiten" },
    studio: { preview: "Vorschau" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Das zuletzt bekannte Kapitel wird weiterhin angezeigt. Versuche, die Details zu aktualisieren.",
        },
        localDraft: {
          body: "Du bist angemeldet. Dieser gespeicherte Entwurf wurde noch nicht an die Cloud übermittelt und kann noch nicht generiert werden.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Löschung von Sorvanta geplant. Deine anderen Veltrop-Produkte bleiben unverändert.",
    },
    crash: {
      title: "Sorvanta Studio ist auf ein Problem gestoßen",
      body: "Lade das Fenster neu. Wenn das Problem wieder auftritt, beginne mit einem leeren Arbeitsbereich neu.",
      reload: "Neu laden",
      reset: "Mit leerem Arbeitsbereich beginnen",
    },
  },
  fr: {
    nav: { commands: "Commandes", account: "Compte et paramètres" },
    rail: {
      workspace: "Espace de travail",
      find: "Tout rechercher",
      cloudConnected: "Cloud connecté",
      cloudSynced_one: "{{count}} production cloud synchronisée.",
      cloudSynced_other: "{{count}} productions cloud synchronisées.",
      localPreview: "Brouillons locaux",
      cloudAfterSignIn: "Connectez-vous pour synchroniser vos productions cloud.",
    },
    palette: {
      label: "Palette de commandes",
      placeholder: "Aller à une production ou une commande…",
      none: "Aucune production ni commande ne correspond.",
      action: "Action rapide",
      navigate: "Naviguer",
      settings: "Réglages",
      production: "Production cloud",
      open: "Ouvrir",
      toggle: "Afficher ou masquer",
    },
    toast: {
      connected_one: "Connexion sécurisée · productions cloud trouvées : {{count}}.",
      connected_other: "Connexion sécurisée · productions cloud trouvées : {{count}}.",
      disconnected: "Déconnecté. Les brouillons locaux restent disponibles.",
      draft: "Brouillon créé sur cet ordinateur. Aucun crédit n’a été utilisé.",
    },
    library: { allWork: "Toutes les créations" },
    studio: { preview: "Aperçu" },
    studioEmpty: {
      states: {
        cloudReadFailed: {
          body: "Le dernier chapitre connu reste affiché. Essayez d’actualiser ses détails.",
        },
        localDraft: {
          body: "Vous êtes connecté. Ce brouillon enregistré n’a pas été envoyé dans le cloud et ne peut pas encore être généré.",
        },
      },
    },
    accountDeletion: {
      scheduledNotice:
        "Suppression de Sorvanta programmée. Vos autres produits Veltrop ne changent pas.",
    },
    crash: {
      title: "Sorvanta Studio a rencontré un problème",
      body: "Rechargez la fenêtre. Si le problème revient, recommencez avec un espace de travail vide.",
      reload: "Recharger",
      reset: "Commencer avec un espace de travail vide",
    },
  },
});
