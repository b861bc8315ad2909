import { defineTexts } from "../texts";

// Creating a drama: adaptation notes, the budget confirmation, local drafts and episode numbers.
export default defineTexts({
  en: {
    novelImport: {
      requirementsHelp_one:
        "Do not paste the original text here. Adaptation notes can be left blank and must stay within {{count}} character.",
      requirementsHelp_other:
        "Do not paste the original text here. Adaptation notes can be left blank and must stay within {{count}} characters.",
      requirementsTooLong_one:
        "These notes exceed {{count}} character. Your text has been kept. If this is the original, save it as .txt and use Choose file.",
      requirementsTooLong_other:
        "These notes exceed {{count}} characters. Your text has been kept. If this is the original, save it as .txt and use Choose file.",
      missingSource:
        "Choose a .txt, .md or .docx file to adapt, then map its chapters to episodes.",
      signedOutHint: "Sign in to import a document. Until then, your notes become a local draft.",
    },
    episodeBudget: {
      currentCharge: "Charged now",
      laterCharge_one: "Later stages: about {{count}} credit, charged as each stage starts.",
      laterCharge_other: "Later stages: about {{count}} credits, charged as each stage starts.",
      balance_one: "{{count}} credit available",
      balance_other: "{{count}} credits available",
      balanceUnknown: "Your balance could not be refreshed. It will be checked before any charge.",
      estimateUnavailable:
        "The full-episode estimate is unavailable. You can continue; later stages use their quoted prices.",
      formChanged: "Your story or settings changed. Review the updated budget and try again.",
      confirmTitle: "Confirm this creation",
      autoReady: "Once you confirm, every stage runs on its own until the episode is finished.",
      stepReady: "Once you confirm, the outline is written; you approve each later stage.",
    },
    creation: {
      localDraft: "Saved locally first. No generation or credits yet.",
      createDraft: "Create draft",
    },
    common: { back: "Back" },
  },
  Hans: {
    novelImport: {
      requirementsHelp_one: "请勿在此粘贴原文。改编说明可以留空，且不得超过 {{count}} 个字符。",
      requirementsHelp_other: "请勿在此粘贴原文。改编说明可以留空，且不得超过 {{count}} 个字符。",
      requirementsTooLong_one:
        "这些说明超过了 {{count}} 个字符。你的文字已保留。如果这是原文，请另存为 .txt 后使用“选择文件”。",
      requirementsTooLong_other:
        "这些说明超过了 {{count}} 个字符。你的文字已保留。如果这是原文，请另存为 .txt 后使用“选择文件”。",
      missingSource: "选择一个 .txt、.md 或 .docx 文件进行改编，然后把章节分配到各集。",
      signedOutHint: "登录后即可导入文档。在此之前，你的说明会保存为本地草稿。",
    },
    episodeBudget: {
      currentCharge: "当前扣费",
      laterCharge_one: "后续阶段：约 {{count}} 积分，在每个阶段开始时扣除。",
      laterCharge_other: "后续阶段：约 {{count}} 积分，在每个阶段开始时扣除。",
      balance_one: "可用 {{count}} 积分",
      balance_other: "可用 {{count}} 积分",
      balanceUnknown: "无法刷新你的余额。任何扣费前都会再次核对。",
      estimateUnavailable: "暂时无法估算整集费用。你可以继续；后续阶段按各自报价计费。",
      formChanged: "你的故事或设置已更改。请查看更新后的预算，然后重试。",
      confirmTitle: "确认创建",
      autoReady: "确认后，每个阶段都会自动进行，直到这一集完成。",
      stepReady: "确认后将先写大纲；之后的每个阶段都由你批准。",
    },
    creation: { localDraft: "先保存在本地。尚未生成，也未扣除积分。", createDraft: "创建草稿" },
    common: { back: "返回" },
  },
  Hant: {
    novelImport: {
      requirementsHelp_one: "請勿在此貼上原文。改編說明可以留空，且不得超過 {{count}} 個字元。",
      requirementsHelp_other: "請勿在此貼上原文。改編說明可以留空，且不得超過 {{count}} 個字元。",
      requirementsTooLong_one:
        "這些說明超過了 {{count}} 個字元。你的文字已保留。如果這是原文，請另存為 .txt 後使用「選擇檔案」。",
      requirementsTooLong_other:
        "這些說明超過了 {{count}} 個字元。你的文字已保留。如果這是原文，請另存為 .txt 後使用「選擇檔案」。",
      missingSource: "選擇一個 .txt、.md 或 .docx 檔案進行改編，然後把章節分配到各集。",
      signedOutHint: "登入後即可匯入文件。在此之前，你的說明會儲存為本機草稿。",
    },
    episodeBudget: {
      currentCharge: "目前扣點",
      laterCharge_one: "後續階段：約 {{count}} 點，在每個階段開始時扣除。",
      laterCharge_other: "後續階段：約 {{count}} 點，在每個階段開始時扣除。",
      balance_one: "可用 {{count}} 點",
      balance_other: "可用 {{count}} 點",
      balanceUnknown: "無法重新整理你的餘額。任何扣點前都會再次核對。",
      estimateUnavailable: "暫時無法估算整集費用。你可以繼續；後續階段按各自報價計費。",
      formChanged: "你的故事或設定已變更。請查看更新後的預算，然後重試。",
      confirmTitle: "確認建立",
      autoReady: "確認後，每個階段都會自動進行，直到這一集完成。",
      stepReady: "確認後將先寫大綱；之後的每個階段都由你核准。",
    },
    creation: { localDraft: "先儲存在本機。尚未生成，也未扣除點數。", createDraft: "建立草稿" },
    common: { back: "返回" },
  },
  ja: {
    novelImport: {
      requirementsHelp_one:
        "ここに原文を貼り付けないでください。脚色メモは空欄でもかまいません。{{count}} 文字以内にしてください。",
      requirementsHelp_other:
        "ここに原文を貼り付けないでください。脚色メモは空欄でもかまいません。{{count}} 文字以内にしてください。",
      requirementsTooLong_one:
        "このメモは {{count}} 文字を超えています。テキストはそのまま残しています。原文の場合は .txt で保存し、「ファイルを選ぶ」を使ってください。",
      requirementsTooLong_other:
        "このメモは {{count}} 文字を超えています。テキストはそのまま残しています。原文の場合は .txt で保存し、「ファイルを選ぶ」を使ってください。",
      missingSource: "脚色する .txt、.md、.docx ファイルを選び、章をエピソードに割り当てます。",
      signedOutHint:
        "ドキュメントを読み込むにはサインインしてください。それまではメモがローカルの下書きになります。",
    },
    episodeBudget: {
      currentCharge: "今回の請求",
      laterCharge_one: "以降の段階：約 {{count}} クレジット。各段階の開始時に課金されます。",
      laterCharge_other: "以降の段階：約 {{count}} クレジット。各段階の開始時に課金されます。",
      balance_one: "利用可能 {{count}} クレジット",
      balance_other: "利用可能 {{count}} クレジット",
      balanceUnknown: "残高を更新できませんでした。課金の前に必ず確認されます。",
      estimateUnavailable:
        "1話全体の見積もりを取得できません。このまま続けられます。以降の段階はそれぞれの見積もり額で課金されます。",
      formChanged:
        "物語または設定が変更されました。更新された予算を確認して、もう一度お試しください。",
      confirmTitle: "この作成を確定",
      autoReady: "確定すると、エピソードが完成するまで各段階が自動で進みます。",
      stepReady: "確定するとまずあらすじを作成します。以降の各段階はあなたが承認します。",
    },
    creation: {
      localDraft: "まずローカルに保存します。生成もクレジットの消費もまだありません。",
      createDraft: "下書きを作成",
    },
    common: { back: "戻る" },
  },
  ko: {
    novelImport: {
      requirementsHelp_one:
        "여기에 원문을 붙여 넣지 마세요. 각색 메모는 비워 둘 수 있으며 {{count}}자를 넘을 수 없습니다.",
      requirementsHelp_other:
        "여기에 원문을 붙여 넣지 마세요. 각색 메모는 비워 둘 수 있으며 {{count}}자를 넘을 수 없습니다.",
      requirementsTooLong_one:
        "메모가 {{count}}자를 넘습니다. 텍스트는 그대로 보관했습니다. 원문이라면 .txt로 저장한 뒤 「파일 선택」을 사용하세요.",
      requirementsTooLong_other:
        "메모가 {{count}}자를 넘습니다. 텍스트는 그대로 보관했습니다. 원문이라면 .txt로 저장한 뒤 「파일 선택」을 사용하세요.",
      missingSource: "각색할 .txt, .md 또는 .docx 파일을 선택한 뒤 챕터를 에피소드에 배정하세요.",
      signedOutHint: "문서를 가져오려면 로그인하세요. 그전까지 메모는 로컬 초안이 됩니다.",
    },
    episodeBudget: {
      currentCharge: "지금 차감",
      laterCharge_one: "이후 단계: 약 {{count}} 크레딧, 각 단계가 시작될 때 차감됩니다.",
      laterCharge_other: "이후 단계: 약 {{count}} 크레딧, 각 단계가 시작될 때 차감됩니다.",
      balance_one: "사용 가능 {{count}} 크레딧",
      balance_other: "사용 가능 {{count}} 크레딧",
      balanceUnknown: "잔액을 새로 고치지 못했습니다. 차감 전에 다시 확인합니다.",
      estimateUnavailable:
        "에피소드 전체 견적을 가져올 수 없습니다. 계속 진행할 수 있으며, 이후 단계는 각각의 견적가로 청구됩니다.",
      formChanged: "이야기나 설정이 바뀌었습니다. 업데이트된 예산을 확인하고 다시 시도하세요.",
      confirmTitle: "생성 확인",
      autoReady: "확인하면 에피소드가 완성될 때까지 모든 단계가 자동으로 진행됩니다.",
      stepReady: "확인하면 먼저 개요를 작성하고, 이후 단계는 직접 승인합니다.",
    },
    creation: {
      localDraft: "먼저 로컬에 저장됩니다. 아직 생성되거나 크레딧이 차감되지 않았습니다.",
      createDraft: "초안 만들기",
    },
    common: { back: "뒤로" },
  },
  es: {
    novelImport: {
      requirementsHelp_one:
        "No pegues aquí el texto original. Las notas de adaptación pueden quedar en blanco y no deben superar {{count}} carácter.",
      requirementsHelp_other:
        "No pegues aquí el texto original. Las notas de adaptación pueden quedar en blanco y no deben superar los {{count}} caracteres.",
      requirementsTooLong_one:
        "Estas notas superan {{count}} carácter. Hemos conservado tu texto. Si es el original, guárdalo como .txt y usa Elegir un archivo.",
      requirementsTooLong_other:
        "Estas notas superan los {{count}} caracteres. Hemos conservado tu texto. Si es el original, guárdalo como .txt y usa Elegir un archivo.",
      missingSource:
        "Elige un archivo .txt, .md o .docx para adaptar y asigna sus capítulos a episodios.",
      signedOutHint:
        "Inicia sesión para importar un documento. Mientras tanto, tus notas se guardan como borrador local.",
    },
    episodeBudget: {
      currentCharge: "Se cobra ahora",
      laterCharge_one:
        "Etapas posteriores: unos {{count}} crédito, cobrados al empezar cada etapa.",
      laterCharge_other:
        "Etapas posteriores: unos {{count}} créditos, cobrados al empezar cada etapa.",
      balance_one: "{{count}} crédito disponible",
      balance_other: "{{count}} créditos disponibles",
      balanceUnknown: "No se pudo actualizar tu saldo. Se comprobará antes de cualquier cobro.",
      estimateUnavailable:
        "La estimación del episodio completo no está disponible. Puedes continuar; las etapas posteriores usan sus precios cotizados.",
      formChanged:
        "Tu historia o tus ajustes han cambiado. Revisa el presupuesto actualizado y vuelve a intentarlo.",
      confirmTitle: "Confirmar esta creación",
      autoReady: "Al confirmar, cada etapa se ejecuta sola hasta terminar el episodio.",
      stepReady: "Al confirmar, se escribe el esquema; tú apruebas cada etapa posterior.",
    },
    creation: {
      localDraft: "Se guarda primero en local. Aún no se genera nada ni se gastan créditos.",
      createDraft: "Crear borrador",
    },
    common: { back: "Atrás" },
  },
  th: {
    novelImport: {
      requirementsHelp_one: "อย่าวางต้นฉบับที่นี่ บันทึกการดัดแปลงเว้นว่างได้และต้องไม่เกิน {{count}} ตัวอักษร",
      requirementsHelp_other: "อย่าวางต้นฉบับที่นี่ บันทึกการดัดแปลงเว้นว่างได้และต้องไม่เกิน {{count}} ตัวอักษร",
      requirementsTooLong_one:
        "บันทึกนี้เกิน {{count}} ตัวอักษร เราเก็บข้อความของคุณไว้แล้ว หากนี่คือต้นฉบับ ให้บันทึกเป็น .txt แล้วใช้ เลือกไฟล์",
      requirementsTooLong_other:
        "บันทึกนี้เกิน {{count}} ตัวอักษร เราเก็บข้อความของคุณไว้แล้ว หากนี่คือต้นฉบับ ให้บันทึกเป็น .txt แล้วใช้ เลือกไฟล์",
      missingSource: "เลือกไฟล์ .txt, .md หรือ .docx เพื่อดัดแปลง แล้วจัดบทให้เป็นตอน",
      signedOutHint: "ลงชื่อเข้าใช้เพื่อนำเข้าเอกสาร ระหว่างนี้บันทึกของคุณจะเป็นฉบับร่างในเครื่อง",
    },
    episodeBudget: {
      currentCharge: "ตัดตอนนี้",
      laterCharge_one: "ขั้นต่อไป: ประมาณ {{count}} เครดิต ตัดเมื่อแต่ละขั้นเริ่ม",
      laterCharge_other: "ขั้นต่อไป: ประมาณ {{count}} เครดิต ตัดเมื่อแต่ละขั้นเริ่ม",
      balance_one: "มี {{count}} เครดิตที่ใช้ได้",
      balance_other: "มี {{count}} เครดิตที่ใช้ได้",
      balanceUnknown: "ไม่สามารถรีเฟรชยอดคงเหลือได้ ระบบจะตรวจสอบก่อนตัดเครดิตทุกครั้ง",
      estimateUnavailable: "ยังประเมินราคาทั้งตอนไม่ได้ คุณดำเนินการต่อได้ ขั้นต่อไปจะใช้ราคาที่เสนอของแต่ละขั้น",
      formChanged: "เรื่องหรือการตั้งค่าของคุณเปลี่ยนไป โปรดตรวจงบประมาณที่อัปเดตแล้วลองอีกครั้ง",
      confirmTitle: "ยืนยันการสร้าง",
      autoReady: "เมื่อยืนยัน ทุกขั้นจะทำงานเองจนจบตอน",
      stepReady: "เมื่อยืนยัน ระบบจะเขียนโครงเรื่องก่อน แล้วคุณอนุมัติขั้นต่อ ๆ ไปเอง",
    },
    creation: { localDraft: "บันทึกในเครื่องก่อน ยังไม่สร้างและยังไม่ใช้เครดิต", createDraft: "สร้างฉบับร่าง" },
    common: { back: "ย้อนกลับ" },
  },
  id: {
    novelImport: {
      requirementsHelp_one:
        "Jangan tempel teks asli di sini. Catatan adaptasi boleh dikosongkan dan maksimal {{count}} karakter.",
      requirementsHelp_other:
        "Jangan tempel teks asli di sini. Catatan adaptasi boleh dikosongkan dan maksimal {{count}} karakter.",
      requirementsTooLong_one:
        "Catatan ini melebihi {{count}} karakter. Teks Anda tetap disimpan. Jika ini naskah aslinya, simpan sebagai .txt lalu gunakan Pilih file.",
      requirementsTooLong_other:
        "Catatan ini melebihi {{count}} karakter. Teks Anda tetap disimpan. Jika ini naskah aslinya, simpan sebagai .txt lalu gunakan Pilih file.",
      missingSource:
        "Pilih file .txt, .md, atau .docx untuk diadaptasi, lalu petakan babnya ke episode.",
      signedOutHint: "Masuk untuk mengimpor dokumen. Sebelum itu, catatan Anda menjadi draf lokal.",
    },
    episodeBudget: {
      currentCharge: "Ditagih sekarang",
      laterCharge_one:
        "Tahap berikutnya: sekitar {{count}} kredit, ditagih saat setiap tahap dimulai.",
      laterCharge_other:
        "Tahap berikutnya: sekitar {{count}} kredit, ditagih saat setiap tahap dimulai.",
      balance_one: "{{count}} kredit tersedia",
      balance_other: "{{count}} kredit tersedia",
      balanceUnknown:
        "Saldo Anda tidak dapat diperbarui. Saldo akan diperiksa sebelum setiap tagihan.",
      estimateUnavailable:
        "Perkiraan satu episode penuh tidak tersedia. Anda bisa melanjutkan; tahap berikutnya memakai harga penawarannya masing-masing.",
      formChanged: "Cerita atau pengaturan Anda berubah. Tinjau anggaran terbaru lalu coba lagi.",
      confirmTitle: "Konfirmasi pembuatan ini",
      autoReady: "Setelah dikonfirmasi, setiap tahap berjalan sendiri hingga episode selesai.",
      stepReady:
        "Setelah dikonfirmasi, kerangka ditulis lebih dulu; Anda menyetujui setiap tahap berikutnya.",
    },
    creation: {
      localDraft: "Disimpan secara lokal dulu. Belum ada pembuatan atau kredit yang terpakai.",
      createDraft: "Buat draf",
    },
    common: { back: "Kembali" },
  },
  pt: {
    novelImport: {
      requirementsHelp_one:
        "Não cole o texto original aqui. As notas de adaptação podem ficar em branco e devem ter no máximo {{count}} caractere.",
      requirementsHelp_other:
        "Não cole o texto original aqui. As notas de adaptação podem ficar em branco e devem ter no máximo {{count}} caracteres.",
      requirementsTooLong_one:
        "Estas notas passam de {{count}} caractere. Seu texto foi mantido. Se for o original, salve como .txt e use Escolher um arquivo.",
      requirementsTooLong_other:
        "Estas notas passam de {{count}} caracteres. Seu texto foi mantido. Se for o original, salve como .txt e use Escolher um arquivo.",
      missingSource:
        "Escolha um arquivo .txt, .md ou .docx para adaptar e distribua os capítulos em episódios.",
      signedOutHint:
        "Entre para importar um documento. Até lá, suas notas viram um rascunho local.",
    },
    episodeBudget: {
      currentCharge: "Cobrado agora",
      laterCharge_one:
        "Etapas seguintes: cerca de {{count}} crédito, cobrado quando cada etapa começa.",
      laterCharge_other:
        "Etapas seguintes: cerca de {{count}} créditos, cobrados quando cada etapa começa.",
      balance_one: "{{count}} crédito disponível",
      balance_other: "{{count}} créditos disponíveis",
      balanceUnknown:
        "Não foi possível atualizar seu saldo. Ele será verificado antes de qualquer cobrança.",
      estimateUnavailable:
        "A estimativa do episódio completo não está disponível. Você pode continuar; as etapas seguintes usam os preços cotados.",
      formChanged:
        "Sua história ou suas configurações mudaram. Revise o orçamento atualizado e tente de novo.",
      confirmTitle: "Confirmar esta criação",
      autoReady: "Ao confirmar, cada etapa roda sozinha até o episódio ficar pronto.",
      stepReady: "Ao confirmar, o esboço é escrito; você aprova cada etapa seguinte.",
    },
    creation: {
      localDraft: "Salvo primeiro neste computador. Nada gerado e nenhum crédito usado ainda.",
      createDraft: "Criar rascunho",
    },
    common: { back: "Voltar" },
  },
  de: {
    novelImport: {
      requirementsHelp_one:
        "Füge hier nicht den Originaltext ein. Hinweise zur Adaption können leer bleiben und dürfen höchstens {{count}} Zeichen lang sein.",
      requirementsHelp_other:
        "Füge hier nicht den Originaltext ein. Hinweise zur Adaption können leer bleiben und dürfen höchstens {{count}} Zeichen lang sein.",
      requirementsTooLong_one:
        "Diese Hinweise sind länger als {{count}} Zeichen. Dein Text bleibt erhalten. Wenn es das Original ist, speichere es als .txt und nutze Datei auswählen.",
      requirementsTooLong_other:
        "Diese Hinweise sind länger als {{count}} Zeichen. Dein Text bleibt erhalten. Wenn es das Original ist, speichere es als .txt und nutze Datei auswählen.",
      missingSource:
        "Wähle eine .txt-, .md- oder .docx-Datei zum Adaptieren und ordne ihre Kapitel Folgen zu.",
      signedOutHint:
        "Melde dich an, um ein Dokument zu importieren. Bis dahin werden deine Hinweise ein lokaler Entwurf.",
    },
    episodeBudget: {
      currentCharge: "Jetzt berechnet",
      laterCharge_one: "Spätere Stufen: etwa {{count}} Credit, berechnet zum Start jeder Stufe.",
      laterCharge_other: "Spätere Stufen: etwa {{count}} Credits, berechnet zum Start jeder Stufe.",
      balance_one: "{{count}} Credit verfügbar",
      balance_other: "{{count}} Credits verfügbar",
      balanceUnknown:
        "Dein Guthaben konnte nicht aktualisiert werden. Es wird vor jeder Abbuchung geprüft.",
      estimateUnavailable:
        "Die Schätzung für die ganze Folge ist nicht verfügbar. Du kannst fortfahren; spätere Stufen nutzen ihre angebotenen Preise.",
      formChanged:
        "Deine Geschichte oder Einstellungen haben sich geändert. Prüfe das aktualisierte Budget und versuch es erneut.",
      confirmTitle: "Erstellung bestätigen",
      autoReady: "Nach der Bestätigung läuft jede Stufe von selbst, bis die Folge fertig ist.",
      stepReady:
        "Nach der Bestätigung wird die Handlung geschrieben; jede weitere Stufe gibst du frei.",
    },
    creation: {
      localDraft: "Zuerst lokal gespeichert. Noch keine Erstellung und keine Credits.",
      createDraft: "Entwurf erstellen",
    },
    common: { back: "Zurück" },
  },
  fr: {
    novelImport: {
      requirementsHelp_one:
        "Ne collez pas le texte original ici. Les notes d'adaptation peuvent rester vides et ne doivent pas dépasser {{count}} caractère.",
      requirementsHelp_other:
        "Ne collez pas le texte original ici. Les notes d'adaptation peuvent rester vides et ne doivent pas dépasser {{count}} caractères.",
      requirementsTooLong_one:
        "Ces notes dépassent {{count}} caractère. Votre texte a été conservé. S'il s'agit de l'original, enregistrez-le en .txt et utilisez Choisir un fichier.",
      requirementsTooLong_other:
        "Ces notes dépassent {{count}} caractères. Votre texte a été conservé. S'il s'agit de l'original, enregistrez-le en .txt et utilisez Choisir un fichier.",
      missingSource:
        "Choisissez un fichier .txt, .md ou .docx à adapter, puis répartissez ses chapitres en épisodes.",
      signedOutHint:
        "Connectez-vous pour importer un document. D'ici là, vos notes deviennent un brouillon local.",
    },
    episodeBudget: {
      currentCharge: "Débité maintenant",
      laterCharge_one:
        "Étapes suivantes : environ {{count}} crédit, débité au lancement de chaque étape.",
      laterCharge_other:
        "Étapes suivantes : environ {{count}} crédits, débités au lancement de chaque étape.",
      balance_one: "{{count}} crédit disponible",
      balance_other: "{{count}} crédits disponibles",
      balanceUnknown: "Votre solde n'a pas pu être actualisé. Il sera vérifié avant tout débit.",
      estimateUnavailable:
        "L'estimation de l'épisode complet n'est pas disponible. Vous pouvez continuer ; les étapes suivantes utilisent leurs prix annoncés.",
      formChanged:
        "Votre histoire ou vos réglages ont changé. Vérifiez le budget mis à jour et réessayez.",
      confirmTitle: "Confirmer cette création",
      autoReady: "Une fois confirmé, chaque étape s'enchaîne seule jusqu'à l'épisode terminé.",
      stepReady: "Une fois confirmé, le synopsis est écrit ; vous validez chaque étape suivante.",
    },
    creation: {
      localDraft: "Enregistré d'abord en local. Aucune génération ni aucun crédit pour l'instant.",
      createDraft: "Créer un brouillon",
    },
    common: { back: "Retour" },
  },
});
