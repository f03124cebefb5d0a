; The Windows installer: the program, its data pack and the lettering's face in one folder, a
; Start menu entry, and an uninstaller that removes exactly what was installed.
; makensis -DVERSION=x.y.z -DSTAGE=<folder with redizor.exe, device\, ...> -DOUTFILE=<setup.exe>
; A 64-bit installer for the 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
Name "Redizor"
OutFile "${OUTFILE}"
RequestExecutionLevel user
; Per-user by default (no administrator needed); the installer's page, or /D=, can choose
; another folder, e.g. under Program Files when run as an administrator.
InstallDir "$LOCALAPPDATA\Programs\Redizor"
InstallDirRegKey HKCU "Software\Redizor" "InstallDir"
SetCompressor /SOLID lzma
Icon "${STAGE}\device\Program Files\Redizor\redizor.ico"
UninstallIcon "${STAGE}\device\Program Files\Redizor\redizor.ico"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Redizor"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Redizor"
  SetOutPath "$INSTDIR"
  File "${STAGE}\redizor.exe"
  File "${STAGE}\DejaVuSans.ttf"
  File "${STAGE}\DejaVuSans-license.txt"
  File "${STAGE}\README.txt"
  File /r "${STAGE}\device"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Redizor.lnk" "$INSTDIR\redizor.exe"
  WriteRegStr HKCU "Software\Redizor" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Redizor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\redizor.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a folder the player filled stays with their files.
  Delete "$INSTDIR\redizor.exe"
  Delete "$INSTDIR\DejaVuSans.ttf"
  Delete "$INSTDIR\DejaVuSans-license.txt"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\device"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Redizor.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Redizor"
SectionEnd
